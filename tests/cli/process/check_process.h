#pragma once
// Runs the built quillane-check as a process, as a user or CI does: its exit
// status, standard output and standard error. Standard input is empty.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quillane::testing {

struct CheckRun {
    int status = -1;  // the exit status; -1 when it did not exit
    std::string out;
    std::string err;
};

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// `folder`: where it runs (and where its output is caught). `asNobody`: run
// as the user nobody when the tests run as the superuser, who reads every
// file whatever its permissions.
inline CheckRun RunCheck(const std::vector<std::string>& args, const std::string& folder, bool asNobody = false) {
    const std::string outPath = folder + "/.check-out", errPath = folder + "/.check-err";
    CheckRun run;
    const pid_t pid = fork();
    if (pid < 0) return run;
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (in < 0 || out < 0 || err < 0 || chdir(folder.c_str()) != 0) _exit(125);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        if (asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        std::vector<std::string> all{QUILLANE_CHECK};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
    run.out = FileText(outPath);
    run.err = FileText(errPath);
    unlink(outPath.c_str());
    unlink(errPath.c_str());
    return run;
}

// Whether the user nobody may run the program (a build folder that only
// its owner may enter keeps it out).
inline bool NobodyCanRun() {
    if (geteuid() != 0) return true;
    const pid_t pid = fork();
    if (pid == 0) _exit(setgid(65534) == 0 && setuid(65534) == 0 && access(QUILLANE_CHECK, X_OK) == 0 ? 0 : 1);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace quillane::testing

#include <pty.h>

namespace quillane::testing {

// Runs the program with standard error on a terminal (a pseudo-terminal this
// test reads); standard output goes to /dev/null. What the terminal got.
inline std::string TerminalErrors(const std::vector<std::string>& args, const std::string& folder) {
    int master = -1, slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return "(no terminal)";
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null < 0 || chdir(folder.c_str()) != 0) _exit(125);
        dup2(null, 0);
        dup2(null, 1);
        dup2(slave, 2);
        std::vector<std::string> all{QUILLANE_CHECK};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(slave);
    std::string got;
    char buffer[4096];
    // Read until the child has closed its end.
    for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;) got.append(buffer, static_cast<std::size_t>(n));
    close(master);
    int status = 0;
    waitpid(pid, &status, 0);
    return got;
}

}  // namespace quillane::testing
