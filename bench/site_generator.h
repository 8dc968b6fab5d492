#pragma once
// A generated web site for the site benchmarks: pages of about 4 KB in
// nested folders (sNN/tM/pKKKK.htm), linked so that every page is reached
// from index.html, with links to pages, "../" links, pictures, background
// pictures, frame sources, remote links, links inside comments, and a known
// set of broken links and missing pictures.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace quillane::bench {

struct GeneratedSite {
    std::string folder;  // ending in '/'
    std::size_t pages = 0;
    // Targets that are not there, relative to the folder ("s00/t0/gone7.htm").
    std::set<std::string> missing;
    // With anchors: links to a page without the element their fragment names
    // ("s00/t0/p0012.htm#nowhere").
    std::set<std::string> brokenFragments;
};

inline std::string Padded(std::size_t n, int width) {
    std::string s = std::to_string(n);
    return std::string(width > int(s.size()) ? width - s.size() : 0, '0') + s;
}

// sections x folders x pagesPerFolder pages (plus index.html). With
// `anchors`, each page has the element its "#part" links name, and a few
// links name a fragment that no page has.
inline GeneratedSite GenerateSite(const std::string& folder, std::size_t sections, std::size_t folders,
                                  std::size_t pagesPerFolder, bool anchors = false) {
    namespace fs = std::filesystem;
    GeneratedSite site;
    site.folder = folder.ends_with('/') ? folder : folder + "/";
    fs::create_directories(site.folder + "img");
    constexpr std::size_t kPictures = 50;
    for (std::size_t p = 0; p < kPictures; ++p) {
        std::ofstream(site.folder + "img/pic" + std::to_string(p) + ".gif", std::ios::binary) << std::string(300 + p, 'G');
        std::ofstream(site.folder + "img/bg" + std::to_string(p) + ".jpg", std::ios::binary) << std::string(500 + p, 'J');
    }
    auto sectionName = [](std::size_t s) { return "s" + Padded(s, 2); };
    auto folderName = [](std::size_t t) { return "t" + std::to_string(t); };
    auto pageName = [](std::size_t k) { return "p" + Padded(k, 4) + ".htm"; };

    std::string index = "<HTML><HEAD><TITLE>Generated site</TITLE></HEAD><BODY>\r\n";
    for (std::size_t s = 0; s < sections; ++s)
        index += "<A HREF=\"" + sectionName(s) + "/t0/" + pageName(0) + "\">Section " + std::to_string(s) + "</A><BR>\r\n";
    index += "</BODY></HTML>\r\n";
    std::ofstream(site.folder + "index.html", std::ios::binary) << index;

    const std::string filler =
        "<P>Plain paragraph text about the site, with <B>bold</B> and <I>italic</I> words in it, "
        "written so that a page has the weight of an ordinary one.</P>\r\n";
    std::size_t n = 0;  // page number over the whole site
    for (std::size_t s = 0; s < sections; ++s) {
        for (std::size_t t = 0; t < folders; ++t) {
            const std::string dir = sectionName(s) + "/" + folderName(t) + "/";
            fs::create_directories(site.folder + dir);
            for (std::size_t k = 0; k < pagesPerFolder; ++k, ++n) {
                std::string page;
                page.reserve(4600);
                page += "<HTML><HEAD><TITLE>Page " + std::to_string(n) + "</TITLE></HEAD>\r\n";
                page += "<BODY BACKGROUND=\"../../img/bg" + std::to_string(n % kPictures) + ".jpg\">\r\n";
                if (anchors) page += "<H2 ID=\"part\">Part</H2>\r\n";
                if (anchors && n % 250 == 11) {
                    const std::string target = pageName((k + 2) % pagesPerFolder);
                    page += "<A HREF=\"" + target + "#nowhere\">lost part</A>\r\n";
                    site.brokenFragments.insert(dir + target + "#nowhere");
                }
                if (k % 10 == 0)
                    page += "<FRAMESET><FRAME SRC=\"" + pageName((k + 5) % pagesPerFolder) + "\"></FRAMESET>\r\n";
                if (k + 1 < pagesPerFolder)
                    page += "<A HREF=\"" + pageName(k + 1) + "\">next</A>\r\n";
                if (k == 0 && t + 1 < folders)
                    page += "<A HREF=\"../" + folderName(t + 1) + "/" + pageName(0) + "\">next folder</A>\r\n";
                page += "<A HREF=\"../../index.html\">home</A> <A HREF=\"../" + folderName((t + 1) % folders) + "/" +
                        pageName((k * 7) % pagesPerFolder) + "#part\">across</A>\r\n";
                page += "<a href='../../" + sectionName((s + 3) % sections) + "/" + folderName(t) + "/" +
                        pageName((k + 11) % pagesPerFolder) + "'>far</a>\r\n";
                page += "<A HREF=\"http://www.example.com/page" + std::to_string(n) +
                        ".htm\">remote</A> <A HREF=\"https://example.org/\">secure</A> "
                        "<A HREF=\"mailto:someone@example.com\">mail</A>\r\n";
                page += "<!-- <A HREF=\"retired" + std::to_string(n) + ".htm\">old</A> <IMG SRC=\"old.gif\"> -->\r\n";
                page += "<IMG SRC=\"../../img/pic" + std::to_string(n % kPictures) + ".gif\" ALT=\"picture\">\r\n";
                page += "<IMG ALT=\"second\" SRC=\"../../img/pic" + std::to_string((n + 17) % kPictures) + ".gif\">\r\n";
                if (n % 30 == 7) {
                    page += "<A HREF=\"gone" + std::to_string(n) + ".htm\">broken</A>\r\n";
                    site.missing.insert(dir + "gone" + std::to_string(n) + ".htm");
                }
                if (n % 1000 == 500) {
                    page += "<IMG SRC=\"../../img/lost" + std::to_string(n) + ".gif\">\r\n";
                    site.missing.insert("img/lost" + std::to_string(n) + ".gif");
                }
                while (page.size() < 4000) page += filler;
                page += "</BODY></HTML>\r\n";
                std::ofstream(site.folder + dir + pageName(k), std::ios::binary) << page;
            }
        }
    }
    site.pages = n + 1;
    return site;
}

}  // namespace quillane::bench
