#include "editor/external_programs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "context/app_context.h"
#include "context/command_table.h"
#include "context/live_settings.h"
#include "context/settings.h"
#include "editor/document_file.h"
#include "editor/file_commands.h"
#include "text/no_case.h"

namespace quillane {

namespace {

constexpr const char* kProgramFilter = "All Files (*.*)|*.*|EXE Files (*.exe)|*.exe|BAT Files (*.bat)|*.bat";

// A configurable program: its key in the store's "Apps" section, and what the
// user is told and asked when it is not configured.
struct ProgramSetting {
    const char* key;
    const char* missingLine1;
    const char* missingLine2;
    const char* dialogTitle;
};

constexpr ProgramSetting kBrowserSettings[] = {
    {kBrowserKey, "Browser statement not found in Windows Registry.",
     "Select the file/path of the browser you wish to use.", "Select Browser..."},
    {kBrowser2Key, "Browser statement not found in Windows Registry.",
     "Select the file/path of the browser you wish to use.", "Select Browser..."},
};

struct ProgramKindRow {
    ExternalProgram kind;
    ProgramSetting setting;
    bool passesDocument;  // the active document's file is the one argument
};

constexpr ProgramKindRow kProgramKinds[] = {
    {ExternalProgram::FtpClient,
     {"FTPClient", "FTP Client statement not found in Windows Registry.",
      "Select the file/path of the FTP Client you wish to use.", "Select FTP Client..."},
     false},
    {ExternalProgram::GraphicsApplication,
     {"ImageMapper", "Image Mapper statement not found in Windows Registry.",
      "Select the file/path of the Image Mapper you wish to use.", "Select Image Mapper..."},
     false},
    {ExternalProgram::PrintProgram,
     {"PrinterProgram", "Program used to print not found in Windows Registry.",
      "Select the file/path of the Printing program you wish to use.", "Select Program used to Print..."},
     true},
};

void FocusActiveEditor(AppContext& ctx) {
    if (DocumentView* view = ctx.activeDocument()) view->editor().setFocus();
}

const ProgramSetting& BrowserSetting(const std::string& key) {
    return key == kBrowser2Key ? kBrowserSettings[1] : kBrowserSettings[0];
}

// Asks whether pages should open in the desktop's default browser. Yes gives
// that program, No lets the user pick a file, Cancel stops.
MessageAnswer AskForDefaultBrowser(AppContext& ctx) {
    MessageRequest question;
    question.text = std::string("Use the system's default Web browser?\n\nYes: view pages with the default browser (") +
                    kDefaultBrowserProgram + ").\nNo: select the browser program yourself.";
    question.buttons = MessageButtons::YesNoCancel;
    question.icon = MessageIcon::Question;
    return ctx.messages().show(question);
}

// The configured program of a setting; when there is none, the user is told
// and picks one, which is stored. std::nullopt when the user cancels.
std::optional<std::string> ConfiguredProgram(AppContext& ctx, const ProgramSetting& setting, bool offerDefaultBrowser) {
    std::string program = StoredProgram(ctx.platform.store, setting.key);
    if (IsProgramConfigured(program)) return program;

    ctx.messages().say(std::string(setting.missingLine1) + "\n" + setting.missingLine2);
    MessageAnswer answer = offerDefaultBrowser ? AskForDefaultBrowser(ctx) : MessageAnswer::No;
    if (answer == MessageAnswer::Yes) {
        program = kDefaultBrowserProgram;
    } else if (answer == MessageAnswer::No) {
        FileDialogRequest request;
        request.title = setting.dialogTitle;
        request.filter = kProgramFilter;
        // All files: programs here rarely end in .exe or .bat.
        request.filterIndex = 1;
        std::optional<FileChoice> choice = ctx.platform.dialogs.openFile(request);
        if (!choice) return std::nullopt;
        program = choice->path;
    } else {
        return std::nullopt;
    }
    StoreProgram(ctx, setting.key, program);
    return program;
}

// Starts a program from an argument vector; a program that cannot start is
// named in a message.
void Launch(AppContext& ctx, const std::string& program, const std::vector<std::string>& arguments) {
    LaunchResult result = ctx.platform.launcher.start(program, arguments);
    if (result.started) return;
    std::string text = "The program \"" + program + "\" could not be started.";
    if (result.error.find(program) != std::string::npos) {
        text = result.error;
    } else if (!result.error.empty()) {
        text += "\n" + result.error;
    }
    ctx.messages().show({.title = {}, .text = text, .icon = MessageIcon::Exclamation});
}

// A path a program cannot take for an option.
std::string AsFileArgument(const std::string& path) { return path.starts_with('-') ? "./" + path : path; }

// The folder part of a file's path, ending in '/'.
std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

}  // namespace

bool IsProgramConfigured(std::string_view path) { return !path.empty() && !SameNoCase(path, kUnsetPath); }

void ViewInBrowser(AppContext& ctx, const std::string& key) {
    DocumentView* view = ctx.activeDocument();
    if (!view || view->editor().length() == 0) {
        ctx.messages().say("Open a document in order to link to browser.");
        return;
    }
    EditorControl& editor = view->editor();
    const Document& document = view->document();
    std::string path;
    if (!document.path) {
        ctx.messages().say("Save the document in order to view it using a browser.");
        std::string name = SaveDocumentAs(ctx);
        if (name.empty()) {
            editor.setFocus();
            return;
        }
        // A page that could not be written is not shown (the save has said why).
        if (!SaveDocument(ctx, *view, name)) return;
        path = name;
    } else if (document.modified) {
        path = FolderOf(*document.path) + kBrowserCopyName;
        ctx.shell().setBusy(true);
        FileWriteResult written = WriteDocumentFile(path, editor.textView(), document.encoding);
        ctx.shell().setBusy(false);
        if (!written.ok()) {
            // A browser shown an old or missing copy would mislead.
            ctx.messages().show({.title = {},
                                 .text = "The copy for the browser, " + path + ", could not be written.\n" + written.error,
                                 .icon = MessageIcon::Exclamation});
            editor.setFocus();
            return;
        }
    } else {
        path = *document.path;
    }
    OpenInBrowser(ctx, path, key);
}

void OpenInBrowser(AppContext& ctx, const std::string& path, const std::string& key) {
    std::optional<std::string> browser = ConfiguredProgram(ctx, BrowserSetting(key), true);
    if (!browser) {
        FocusActiveEditor(ctx);
        return;
    }
    // The page is a local file: its path goes as it is, one argument, to
    // every browser ("%20" belongs in URLs and would name another file).
    Launch(ctx, *browser, {AsFileArgument(path)});
}

void StartExternalProgram(AppContext& ctx, ExternalProgram kind) {
    const ProgramKindRow& row = *std::find_if(std::begin(kProgramKinds), std::end(kProgramKinds),
                                              [kind](const ProgramKindRow& r) { return r.kind == kind; });
    std::optional<std::string> program = ConfiguredProgram(ctx, row.setting, false);
    if (!program) {
        FocusActiveEditor(ctx);
        return;
    }
    std::vector<std::string> arguments;
    if (row.passesDocument) {
        // The file as last saved; a new document passes its caption.
        if (DocumentView* view = ctx.activeDocument()) {
            const Document& document = view->document();
            arguments.push_back(AsFileArgument(document.path ? *document.path : document.caption));
        }
    }
    Launch(ctx, *program, arguments);
}

void RegisterExternalProgramCommands(CommandTable& table) {
    table.add("mnuLinkBrowser1", [](AppContext& ctx, DocumentView*) { ViewInBrowser(ctx, kBrowserKey); });
    table.add("BrowseLink", [](AppContext& ctx, DocumentView*) { ViewInBrowser(ctx, kBrowser2Key); });
    table.add("mnuimagemap",
              [](AppContext& ctx, DocumentView*) { StartExternalProgram(ctx, ExternalProgram::GraphicsApplication); });
    table.add("mnuFTP", [](AppContext& ctx, DocumentView*) { StartExternalProgram(ctx, ExternalProgram::FtpClient); });
    table.add("FilePrint", [](AppContext& ctx, DocumentView*) { StartExternalProgram(ctx, ExternalProgram::PrintProgram); });
}

}  // namespace quillane
