/*
 * Builds the site in the given temporary folder: index.htm plus the pages, pictures and script it
 * links to, in a sub and a cgi-bin folder. Links are written in quoted, single-quoted, unquoted
 * and spaced forms, so that each parsing path meets a real file or a missing one.
 */
#pragma once
// A small site on disk with one link of every status, for the page and site
// checks and their report files.
#include <filesystem>
#include <string>

#include "editor/temp_folder.h"

namespace quillane::testing {

// The subfolders are made before any page is written into them.
inline void MakeSmallSite(const TempFolder& dir) {
    std::filesystem::create_directories(dir.path("sub"));
    std::filesystem::create_directories(dir.path("cgi-bin"));
    // index.htm covers frame sources in double and single quotes, an unquoted href, a fragment,
    // remote and fragment-only links, a script with a query, a missing script, spaces around '=',
    // a commented-out link, a TD background, and an IMG with ALT before SRC.
    dir.write("index.htm",
              "<HTML><HEAD><TITLE> Home </TITLE></HEAD>\r\n"
              "<BODY BACKGROUND=\"bg.gif\">\r\n"
              "<FRAMESET><FRAME SRC=\"frame.htm\"><frame src='noframe.htm'></FRAMESET>\r\n"
              "<A HREF=\"page2.htm#part\">2</A> <a href=missing.htm>m</a>\r\n"
              "<A HREF=\"http://remote.org/\">r</A> <A HREF=\"https://secure.org/\">s</A>\r\n"
              "<A HREF=\"#top\">t</A> <A HREF=\"cgi-bin/form.cgi?x=1\">f</A> <A HREF=\"cgi-bin/gone.pl\">g</A>\r\n"
              "<A HREF = \"sub/deep.htm\">d</A> <A HREF=\"big.htm\">b</A> <A HREF=\"photo.jpg\">p</A>\r\n"
              "<!-- <A HREF=\"commented.htm\"> -->\r\n"
              "<TABLE><TD BACKGROUND=\"nobg.gif\">x</TD></TABLE>\r\n"
              "<IMG SRC=\"logo.gif\"> <IMG ALT=\"gone\" SRC=\"gone.gif\">\r\n"
              "</BODY></HTML>\r\n");
    dir.write("frame.htm", "<TITLE>Frame</TITLE>");
    dir.write("page2.htm", "<TITLE>Second</TITLE><A HREF=\"index.htm\">home</A><A HREF=\"page2.htm\">self</A>");
    // deep.htm links up a level, to the site root, and to a percent-encoded name in its own
    // folder, and also has one link up to a missing page.
    dir.write("sub/deep.htm",
              "<TITLE>Deep</TITLE><A HREF=\"../index.htm\">up</A> <A HREF=\"/page2.htm\">root</A>\r\n"
              "<IMG SRC=\"../logo.gif\"> <a href='my%20page.htm'>sp</a> <A HREF=\"../nothere.htm\">no</A>\r\n");
    dir.write("sub/my page.htm", "<TITLE>Spaced</TITLE>");
    // One byte over the 64000-byte limit.
    dir.write("big.htm", std::string(64001, 'x'));
    // bg.gif and logo.gif exist, so the BODY background and the first IMG are not reported, while
    // nobg.gif and gone.gif are.
    dir.write("bg.gif", std::string(1000, 'g'));
    dir.write("logo.gif", std::string(800, 'l'));
    dir.write("photo.jpg", "jpg");
    dir.write("cgi-bin/form.cgi", "#!/bin/sh");
}

}  // namespace quillane::testing
