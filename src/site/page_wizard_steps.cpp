/*
 * Defines the page wizard's fixed content: six insert buttons with the snippets they write, and
 * eight steps with their explanation text and controls. Both tables are constexpr arrays read by
 * position: a button by its WizardElement value and a step by its number minus one, so their order
 * must match the enum and the numbering. Snippets are built from the current WizardFields by plain
 * concatenation with CRLF line ends, so field text goes into the page as typed. The caret offsets
 * of each button assume the caret sits where the previous insert left it.
 */
#include "site/page_wizard_steps.h"

namespace quillane {

namespace {

constexpr const char* kCrLf = "\r\n";

std::string HtmlSnippet(const WizardFields&) {
    std::string s = "<HTML>";
    // Seven CRLFs leave empty lines between <HTML> and </HTML> for the inserts that follow.
    for (int i = 0; i < 7; ++i) s += kCrLf;
    return s + "</HTML>";
}
// The title is written with a space on each side inside TITLE; PageTitle trims those spaces when
// the page is checked.
std::string HeadSnippet(const WizardFields& f) {
    return std::string("<HEAD>") + kCrLf + "<TITLE> " + f.title + " </TITLE>" + kCrLf + "</HEAD>";
}
// Four CRLFs leave empty lines between the BODY tags for the text, link and image inserts.
std::string BodySnippet(const WizardFields&) {
    return std::string("<BODY>") + kCrLf + kCrLf + kCrLf + kCrLf + "</BODY>";
}
// Text and link inserts end with a CRLF and two BR tags, so the next insert starts on a new line
// both in the source and on the page.
std::string TextSnippet(const WizardFields& f) { return f.text + kCrLf + "<BR><BR>"; }
std::string LinkSnippet(const WizardFields& f) {
    return "<A HREF=\"" + f.linkUrl + "\">" + f.linkText + "</A>" + kCrLf + "<BR><BR>";
}
// The image name is written inside double quotes as typed.
std::string ImageSnippet(const WizardFields& f) { return "<IMG SRC=\"" + f.image + "\"><BR><BR>"; }

using enum WizardElement;

// Entries must follow WizardElement order, since WizardButton indexes by the enum value. The needs
// masks chain the buttons: HEAD needs HTML, BODY needs HTML and HEAD, and from TEXT on each needs
// only the one before. HTML needs nothing and replaces the whole text. After it the caret is at 0,
// and HEAD's 10 forward skips "<HTML>" (6) plus two CRLFs when each counts as two characters.
constexpr std::array<WizardInsertButton, kWizardElementCount> kButtons{{
    {Html, "Command4", "&Insert <HTML> Tag", 0, "", "", true, 0, 0, &HtmlSnippet},
    {Head, "HeadCommand", "&Insert <HEAD> Tag and Title", WizardBit(Html),
     "Go to Previous Web Wizard screen and insert <HTML></HTML> tags before inserting the Title.", "TitleText",
     false, 10, 0, &HeadSnippet},
    {Body, "BodyCommand", "&Insert <BODY> tags", WizardBit(Html) | WizardBit(Head),
     "Go to Previous Web Wizard screen and insert <HTML></HTML> and <HEAD> tags before inserting the BODY tags.", "",
     false, 4, -13, &BodySnippet},
    {Text, "TextCommand", "&Insert Text into Document", WizardBit(Body),
     "Go to Previous Web Wizard screens and insert required HTML tags before inserting the text.", "TextBox", false,
     0, 0, &TextSnippet},
    {Link, "LinkCommand", "&Insert Hypertext Code", WizardBit(Text),
     "Go to Previous Web Wizard screens and insert required HTML tags before inserting the hypertext.", "Link", false,
     0, 0, &LinkSnippet},
    {Image, "ImageCommand", "&Insert Image Code", WizardBit(Link),
     "Go to Previous Web Wizard screens and insert required HTML tags before inserting the image.", "ImageText",
     false, 0, 0, &ImageSnippet},
}};

// Step numbers run 1 to 8 in array order, since PageWizard reads step n at index n - 1. Steps 1
// and 8 have no button, and "" fills the unused places of controls and an empty focus.
constexpr std::array<WizardStep, kWizardStepCount> kSteps{{
    {1, "Label2",
     "Welcome to Web Wizard.  The easy way to create simple Web pages.  This will help you understand some of the "
     "basic elements of a Web page and get you on your way to creating pages quickly and effectively.  This is "
     "mainly for beginners.",
     std::nullopt, {}, ""},
    {2, "Label3",
     "The main elements of a well written HTML document are not required, but it is good practice to include them "
     "in all of your documents.  We'll start by discussing the <HTML> tag.  This tag (code) should be placed at the "
     "very beginning of your document to inform the Web browser that this document is an HTML document.  The entire "
     "document should end with a </HTML> tag to close the document and tell the browser that the HTML document has "
     "ended.  PRESS THE KEY BELOW TO INSERT THE CODE.",
     Html, {}, ""},
    {3, "Head",
     "The next important tag which belongs in the beginning of an HTML document within the <HTML> tags is the "
     "<HEAD> element.  This describes to the browser any heading properties that the document has, such as the "
     "document title.  The document title is specified using the <TITLE> tags located within the <HEAD> tags.  The "
     "title does not appear in the Web page itself.  It is a reference to the name of the Web page.  IN THE BOX "
     "BELOW TYPE THE TITLE OF YOUR DOCUMENT AND THEN CLICK ON THE BUTTON TO INSERT IT.",
     Head, {"TitleText"}, "TitleText"},
    {4, "BodyLabel",
     "The <BODY> tags surround the part of the HTML document that the user will see when browsing your Web page.  "
     "All of the text and HTML codes that make up your Web page will be placed between these tags.  This main part "
     "is considered to be the BODY of the document.  You could type a title within these BODY tags in addition to "
     "the HEAD TITLE, and the BODY title will appear on your Web page.  Normally, anything outside the body tags "
     "will not be interpreted by the browser and therefore will not be seen by anyone browsing your Web page.  "
     "Click on the Insert <BODY> tags button below.",
     Body, {}, ""},
    {5, "TextLabel", "Type a sentence or paragraph that you would like to appear in your Web page.", Text,
     {"TextBox"}, "TextBox"},
    {6, "LinkLabel",
     "Hypertext is the highlighted text on a Web page that you click to go somewhere else: to another page of your "
     "site, to another Web site, to another place on the same page, or to a sound or a picture.  The code for a "
     "link has two parts: the text people see and click, and the location it leads to.  To link the word bird to a "
     "page about birds, the HTML code would be: <A HREF=\"http://www.example.com/birds/index.html\">bird</A>  "
     "Whoever clicks on the word bird is taken to that page.  IN THE FIRST BOX BELOW TYPE THE WORD OR WORDS TO BE "
     "LINKED, AND IN THE SECOND BOX THE LOCATION OF THE PAGE THEY LINK TO, THEN CLICK ON THE BUTTON TO INSERT THE "
     "CODE.",
     Link, {"Label5", "Label4", "Link", "LinkSite"}, "Link"},
    {7, "ImageLabel",
     "A Web page without graphics can be a little boring.  Images can be an attractive part of your Web page, and "
     "will keep people coming back for more.  Presently, GIF images and bitmap (BMP) formatted images can be "
     "included in Web pages.  If the filename of an image of a bird is \"bird.gif\", the HTML code to insert it into "
     "your Web page would be: <IMG SRC=\"bird.gif\">              The IMG tag tells the browser that it should "
     "display an image, and the source (SRC) of that image is the file \"bird.gif\". Other attributes are available "
     "for the IMG tag.  In the text box below, type the filename of an image file you would like to include in your "
     "Web page, then click the Insert Image Code button.",
     Image, {"ImageText", "WebWizBrowse"}, ""},
    {8, "Finish",
     "Congratulations!!!  You have created a simple Web page for yourself.  You have learned the basic elements of "
     "a Web page, and you understand the basic layout of an HTML document.  You can continue working on the "
     "document yourself and view it with your browser to see how it looks!  Have FUN!!",
     std::nullopt, {}, ""},
}};

}  // namespace

// These return references to static tables, valid for the whole run.
const std::array<WizardStep, kWizardStepCount>& WizardSteps() { return kSteps; }
const std::array<WizardInsertButton, kWizardElementCount>& WizardInsertButtons() { return kButtons; }
// The enum value is the index, which holds only while kButtons stays in WizardElement order.
const WizardInsertButton& WizardButton(WizardElement element) { return kButtons[static_cast<std::size_t>(element)]; }

}  // namespace quillane
