/*
 * Drives QsciEditorControl, the QScintilla editor behind the EditorControl interface, through the
 * operations the commands use and through its colouring. Text must round-trip any bytes and run in
 * UTF-8 with CRLF line ends. Every script must give the same text, undo state and selection as
 * MemoryEditor. Colours come from applyStyles spans or an applyStyleSource scan, and setting them
 * is no edit. Large pages are finished in idle slices while stylesPending is true, and each style
 * stays with its byte through typing and deletion. Helpers read raw styles, build pages large
 * enough to need several slices and count a scan's reports; the last tests cover the font, the
 * wrap margin and shortcut release.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <Qsci/qscicommandset.h>
#include <functional>
#include <memory>
#include <utility>

#include "editor/tag_colouring.h"
#include "platform/qt/qsci_editor_control.h"
#include "platform/twips.h"
#include "support/memory_editor.h"

using namespace std::string_literals;
using quillane::EditorControl;
using quillane::QsciEditorControl;
using quillane::StyleSpan;
using quillane::TextStyle;

using EditorScript = std::function<void(EditorControl&)>;
// Lets an editing script travel as a QTest data column, so each row of behavesLikeMemoryEditor
// runs its own script on both editors.
Q_DECLARE_METATYPE(EditorScript)

namespace {

// Goes through the control's styleAt, which readingStylesFinishesTheSource shows sets any pending
// source before answering. HeldStyles reads Scintilla directly instead.
int StyleAt(const QsciEditorControl& ed, long pos) { return ed.styleAt(std::size_t(pos)); }

// Every byte's style as the editor holds it now, twins folded, without
// finishing pending styling first.
// An editor in a shown, active window, with the keyboard focus.
struct EditorInWindow {
    // The window is the editor's parent and owns it, and the editor fills the window's centre.
    EditorInWindow() : ed(new QsciEditorControl(&window)) {
        window.setCentralWidget(ed);
        window.resize(400, 300);
        window.show();
    }
    // Typed keys in these tests go to QApplication::focusWidget(), so the editor needs focus in an
    // active window. Returning false lets the caller fail with QVERIFY when activation times out.
    bool active() {
        if (!QTest::qWaitForWindowActive(&window)) return false;
        ed->setFocus();
        return true;
    }
    QMainWindow window;
    QsciEditorControl* ed;
};

std::vector<int> HeldStyles(const QsciEditorControl& ed) {
    // Sized from length(), so the tests' size comparison catches text that grew or shrank
    // differently from what they expect.
    std::vector<int> styles(ed.length());
    // The % 64 brings a twin's raw number back to the style applied, so twins compare equal to the
    // numbers SpanStyles gives.
    for (std::size_t i = 0; i < styles.size(); ++i)
        styles[i] = int(ed.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(i))) % 64;
    return styles;
}

// The styles the spans give a text of `size` bytes.
std::vector<int> SpanStyles(const std::vector<StyleSpan>& spans, std::size_t size) {
    // Bytes no span covers stay 0, plain, and a later span overwrites an earlier one where they
    // overlap. A span running past size is cut there, so {24, 100, 2} on 27 bytes sets bytes 24 to
    // 26.
    std::vector<int> styles(size, 0);
    for (const StyleSpan& span : spans)
        for (std::size_t i = span.start; i < span.start + span.length && i < size; ++i) styles[i] = span.style;
    return styles;
}

// A page large enough that its styles are not all set in one go.
std::string LargeColouredPage() {
    // Each line is 57 bytes, so the loop below runs to about 36,800 lines, just over 2 MiB, with a
    // tag, bold text and a comment on every line.
    std::string page;
    while (page.size() < 2u * 1024 * 1024) page += "<P ALIGN=\"left\">Some <B>bold</B> words<!-- note --></P>\r\n";
    return page;
}

// Pages whose colouring the editor works out in idle slices: comments,
// values and tags run across the slices' bounds, and quotes go missing.
std::vector<std::pair<const char*, std::string>> SlicedPages() {
    std::vector<std::pair<const char*, std::string>> pages;
    pages.push_back({"many short tags", LargeColouredPage()});
    // About `bytes` bytes of lines of the letter.
    auto lines = [](std::size_t bytes, char letter) {
        // Each line is 78 letters and a CRLF, 80 bytes, added until out holds at least bytes.
        std::string out;
        while (out.size() < bytes) out += std::string(78, letter) + "\r\n";
        return out;
    };
    std::string crossing;
    for (int k = 0; k < 6; ++k) {
        // The 777 * k term gives each round's plain lines a different length, so the pieces that
        // follow start at different offsets each time.
        crossing += lines(20000 + 777 * k, 'x');
        crossing += "<!-- a comment" + lines(50000, '-') + " -->";
        crossing += "<A HREF=\"" + lines(40000, 'v') + "\">";
        crossing += "<TD " + lines(30000, 'a') + ">";
        // Each of the six rounds ends with a quote opened inside a tag and never closed.
        crossing += "<a\"xx>";
    }
    pages.push_back({"long comments, values and tags, missing quotes", crossing});
    // Every line opens a comment and none is closed, for about 300 KB, and the page ends inside an
    // unfinished quoted value.
    std::string unterminated = "<!-- no end <B>\r\n";
    while (unterminated.size() < 300000) unterminated += "<P>text <!-- <I>x</I> \"q\"\r\n";
    pages.push_back({"comments without an end", unterminated + "<A HREF=\"open"});
    return pages;
}

// A tag colouring for the editor to work out, counting its reports.
std::unique_ptr<quillane::TagColourScan> CountedScan(std::vector<int>& reports) {
    // Default options, as the tests' ComputeTagColours(page, {}) calls use, so the scan and the
    // one-pass colouring can be compared.
    auto scan = std::make_unique<quillane::TagColourScan>(quillane::TagColouringOptions{});
    // reports is captured by reference, so the vector must outlive any call of whenFinished. Each
    // call adds the count of tags with missing quotes.
    scan->whenFinished = [&reports](int missingQuoteTags) { reports.push_back(missingQuoteTags); };
    return scan;
}

// toCombined joins the key and its modifiers into the single int that QsciCommandSet::boundTo
// looks up.
int KeyOf(const char* sequence) { return QKeySequence(sequence)[0].toCombined(); }

}  // namespace

class QsciEditorControlTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts with an empty clipboard, so a paste brings only what that test itself
    // copied or cut.
    void init() { QApplication::clipboard()->clear(); }

    // Every byte survives set and get, whatever it is.
    void textIsByteExact_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("crlf") << QByteArray("<P>\r\n</P>\r\n");
        QTest::newRow("mixed line ends") << QByteArray("a\r\nb\nc\rd\n\re\r\r\n");
        QTest::newRow("lone cr at end") << QByteArray("end\r");
        // The std::string literal keeps the NUL bytes that a plain C string would end at, and 7 is
        // its full length.
        QTest::newRow("nul bytes") << QByteArray("x\0y\0\0z"s.data(), 7);
        QTest::newRow("only nul") << QByteArray("\0"s.data(), 1);
        QTest::newRow("invalid utf-8") << QByteArray("\xff\xfe caf\xe9 \xc3\xa9 \xe2\x82 \xed\xa0\x80 \xf4\x90\x80\x80");
        QTest::newRow("truncated at end") << QByteArray("euro \xe2\x82");
        QTest::newRow("utf-8") << QByteArray("\xe2\x82\xac \xf0\x9f\x98\x80 \xc3\xbc");
        QByteArray big;
        // Each piece is 15 bytes, NUL included, so 20000 pieces give 300,000 bytes.
        for (int i = 0; i < 20000; ++i) big += QByteArray("<TD>line\r\n\xe9\0\n"s.data(), 15);
        QTest::newRow("large mixed") << big;
    }
    void textIsByteExact() {
        QFETCH(QByteArray, bytes);
        QsciEditorControl ed;
        const std::string expected(bytes.constData(), bytes.size());
        ed.setText(expected);
        QCOMPARE(ed.text(), expected);
        QCOMPARE(ed.length(), expected.size());
        // setText leaves the caret at the start with nothing selected.
        QCOMPARE(ed.selStart(), 0u);
        QCOMPARE(ed.selLength(), 0u);
        // Again through a selection replacement in the middle of other text.
        ed.setText("[]");
        ed.setSelStart(1);
        // The caret sits at 1, between the brackets. After the insert it ends just past the new
        // text, at size + 1.
        ed.setSelText(expected);
        QCOMPARE(ed.text(), "[" + expected + "]");
        QCOMPARE(ed.selStart(), expected.size() + 1);
        // And loaded as a document.
        ed.loadText(expected);
        QCOMPARE(ed.text(), expected);
        QCOMPARE(ed.selStart(), 0u);
    }

    // The real control and the in-memory one agree on every operation the
    // commands use.
    void behavesLikeMemoryEditor_data() {
        using Script = EditorScript;
        QTest::addColumn<Script>("script");
        QTest::addColumn<bool>("compareSelection");
        // CRLF, a lone LF, a lone CR and the two-byte é let byte offsets fall inside a line end or
        // inside a character. The text is 33 bytes.
        const std::string text = "<HTML>\r\n<P>caf\xc3\xa9\r\nline2\nx\ry</P>\r\n";
        // sel false skips the selection checks, so only text and canUndo are compared.
        auto row = [](const char* name, Script s, bool sel = true) { QTest::newRow(name) << s << sel; };
        row("set text puts caret at start", [=](EditorControl& e) { e.setText(text); });
        row("caret in the middle", [=](EditorControl& e) { e.setText(text); e.setSelStart(5); });
        // 999 is far past the 33-byte text, so the caret must end at the end.
        row("caret past the end clamps", [=](EditorControl& e) { e.setText(text); e.setSelStart(999); });
        row("selection forwards", [=](EditorControl& e) { e.setText(text); e.setSelStart(3); e.setSelLength(6); });
        row("selection past the end clamps", [=](EditorControl& e) {
            e.setText(text);
            // From offset 20, a length of 500 runs past the end and must be cut to the 13 bytes
            // left.
            e.setSelStart(20);
            e.setSelLength(500);
        });
        row("set start collapses", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(3);
            e.setSelLength(6);
            // Setting the start after a selection must leave a caret at 4, with nothing selected,
            // in both editors.
            e.setSelStart(4);
        });
        row("caret between cr and lf", [=](EditorControl& e) {
            e.setText(text);
            // Offset 7 lies between the \r and the \n after <HTML>.
            e.setSelStart(7);
            e.setSelText("|");
        });
        row("caret inside a utf-8 character", [=](EditorControl& e) {
            e.setText(text);
            // Offset 15 is the second byte of é (bytes 14 and 15), so the selection splits the
            // character.
            e.setSelStart(15);
            e.setSelLength(1);
            e.setSelText("E");
        });
        row("replace selection", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(8);
            e.setSelLength(3);
            e.setSelText("<B>bold</B>");
        });
        row("replace with nul bytes", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(1);
            e.setSelLength(4);
            // The replacement itself holds NUL bytes and a lone CR.
            e.setSelText("\0\0\r"s);
        });
        row("delete selection", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(2);
            e.setSelLength(10);
            e.setSelText("");
        });
        row("insert into empty", [](EditorControl& e) { e.setSelText("<HR>"); });
        row("select all and replace", [=](EditorControl& e) {
            e.setText(text);
            e.selectAll();
            e.setSelText("new");
        });
        row("select all", [=](EditorControl& e) { e.setText(text); e.selectAll(); });
        row("cut and paste", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(0);
            e.setSelLength(6);
            // Cut removes <HTML>, the first 6 bytes, and paste puts it back at offset 4 of the
            // shortened text.
            e.cut();
            e.setSelStart(4);
            e.paste();
        });
        row("copy and paste over a selection", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(8);
            e.setSelLength(3);
            e.copy();
            e.setSelStart(0);
            e.setSelLength(2);
            e.paste();
        });
        row("cut without selection does nothing", [=](EditorControl& e) {
            e.setText(text);
            e.setSelStart(3);
            e.cut();
        });
        row("undo a replacement", [=](EditorControl& e) {
            e.setText(text);
            // Emptying the undo buffer first makes the replacement the only step undo can take
            // back, so the canUndo comparison after it means something.
            e.emptyUndoBuffer();
            e.setSelStart(3);
            e.setSelLength(2);
            e.setSelText("xyz");
            e.undo();
        }, false);
        row("undo a group of edits", [=](EditorControl& e) {
            e.setText(text);
            e.emptyUndoBuffer();
            // The grouped inserts at the start and at the end come back as one undo step.
            e.beginUndoAction();
            e.setSelStart(0);
            e.setSelText("<B>");
            // After the first insert, e.length() is the new end, so </B> goes after the last byte.
            e.setSelStart(e.length());
            e.setSelText("</B>");
            e.endUndoAction();
            e.undo();
        }, false);
        row("load text over an edited text", [=](EditorControl& e) {
            e.setText("old");
            e.setSelStart(2);
            e.setSelText("x");
            // loadText over an edited text must replace it whole.
            e.loadText(text);
        });
        row("load text into empty", [=](EditorControl& e) { e.loadText(text); });
        row("load empty text", [=](EditorControl& e) {
            e.setText(text);
            e.loadText("");
        });
        row("edit after a load can be undone to the loaded text", [=](EditorControl& e) {
            e.setText("old");
            e.loadText(text);
            e.setSelStart(3);
            e.setSelLength(2);
            e.setSelText("xyz");
            e.undo();
        }, false);
        row("edit after a load stays undoable", [=](EditorControl& e) {
            e.loadText(text);
            e.setSelStart(3);
            e.setSelText("xyz");
        });
        row("undo set text", [=](EditorControl& e) {
            e.setText("old");
            e.emptyUndoBuffer();
            e.setText(text);
            e.undo();
        }, false);
    }
    void behavesLikeMemoryEditor() {
        using Script = EditorScript;
        QFETCH(Script, script);
        QFETCH(bool, compareSelection);
        quillane::testing::MemoryEditor memory;
        QsciEditorControl real;
        script(memory);
        // Clears whatever the first run left on the clipboard, so the real control's paste sees
        // only what its own script copied.
        QApplication::clipboard()->clear();
        script(real);
        QCOMPARE(real.text(), memory.text());
        // canUndo is compared for every row, undo rows included.
        QCOMPARE(real.canUndo(), memory.canUndo());
        if (compareSelection) {
            QCOMPARE(real.selStart(), memory.selStart());
            QCOMPARE(real.selLength(), memory.selLength());
            QCOMPARE(real.selText(), memory.selText());
        }
    }

    void plainUtf8CrLfEditor() {
        QsciEditorControl ed;
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE), long(QsciScintillaBase::SC_CP_UTF8));
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_GETEOLMODE), long(QsciScintillaBase::SC_EOL_CRLF));
    }

    // Styles are set by this class alone: painting after an edit leaves every
    // byte as it was (moved with the edit), the line ends of a comment that
    // runs over several lines too.
    void paintingAfterAnEditKeepsEveryStyle() {
        EditorInWindow shown;
        QVERIFY(shown.active());
        QsciEditorControl* ed = shown.ed;
        // A short paragraph on the first line, then a comment of 40 lines from "<!--" to "-->".
        std::string page = "<P>a</P>\r\n<!--\r\n";
        for (int line = 0; line < 40; ++line) page += "<B>commented out</B>\r\n";
        page += "-->\r\n";
        ed->loadText(page);
        ed->defineStyle(1, TextStyle{{255, 0, 0}, false});
        ed->defineStyle(4, TextStyle{{128, 128, 128}, true});
        // Style 1 goes on "<P>" and "</P>". Style 4 runs from the "<!--" at byte 10 through the
        // "-->", stopping before the final CRLF.
        const std::vector<StyleSpan> spans{{0, 3, 1}, {4, 4, 1}, {10, page.size() - 12, 4}};
        ed->applyStyles(spans);
        // QTRY_VERIFY spins the event loop until every style is set.
        QTRY_VERIFY(!ed->stylesPending());
        std::vector<int> expected = SpanStyles(spans, page.size());
        // Typing at 16 before typing at 1 keeps the later offset valid. Each typed x is new plain
        // text, so expected gains a 0 at the same offset.
        for (std::size_t at : {std::size_t(16), std::size_t(1)}) {
            ed->setSelStart(at);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
            expected.insert(expected.begin() + long(at), 0);
            // The pause lets the editor paint after each key.
            QTest::qWait(50);
        }
        const std::vector<int> held = HeldStyles(*ed);
        QCOMPARE(held.size(), expected.size());
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i] != expected[i]) QFAIL(qPrintable(QString("style %1 at %2, expected %3").arg(held[i]).arg(i).arg(expected[i])));
    }

    void enterInsertsCrLf() {
        QsciEditorControl ed;
        ed.show();
        ed.setText("ab");
        ed.setSelStart(1);
        // Return inserts CRLF, two bytes, so the caret ends at 3.
        QTest::keyClick(&ed, Qt::Key_Return);
        QCOMPARE(ed.text(), "a\r\nb"s);
        QCOMPARE(ed.selStart(), 3u);
    }

    void textModifiedOnlyForTextChanges() {
        QsciEditorControl ed;
        ed.show();
        QSignalSpy spy(&ed, &QsciEditorControl::textModified);
        struct Step {
            const char* what;
            std::function<void()> act;
            int notices;
        };
        // The steps run in order on one editor, each on the text the steps before it left, and
        // notices is the count of textModified each must give. Setting the same text again still
        // counts. An empty replacement with no selection, caret moves, styles, font and wrap give
        // none. The three undos take back the typed B, the typed A and the X replacement, one
        // signal each.
        const Step steps[] = {
            {"set text", [&] { ed.setText("one\r\ntwo"); }, 1},
            {"set the same text", [&] { ed.setText("one\r\ntwo"); }, 1},
            {"load text", [&] { ed.loadText("one\r\ntwo"); }, 1},
            {"load nothing into nothing", [&] {
                 // The first empty load may signal, so the spy is cleared and only the second
                 // load, over empty text, counts.
                 ed.loadText("");
                 spy.clear();
                 ed.loadText("");
             }, 0},
            {"load text again", [&] { ed.loadText("one\r\ntwo"); }, 1},
            {"move the caret", [&] { ed.setSelStart(2); }, 0},
            {"select", [&] { ed.setSelLength(3); }, 0},
            {"replace the selection", [&] { ed.setSelText("X"); }, 1},
            {"empty into nothing", [&] { ed.setSelText(""); }, 0},
            {"define a style", [&] { ed.defineStyle(1, TextStyle{{255, 0, 0}, true}); }, 0},
            {"colour", [&] { ed.applyStyles({StyleSpan{0, 3, 1}}); }, 0},
            {"font", [&] { ed.setEditorFont("Monospace", 11, false); }, 0},
            {"wrap", [&] { ed.setRightMargin(3000); }, 0},
            {"type a key", [&] { QTest::keyClick(&ed, Qt::Key_A); }, 1},
            {"type over a selection", [&] {
                 ed.setSelStart(0);
                 ed.setSelLength(2);
                 QTest::keyClick(&ed, Qt::Key_B);
             }, 1},
            {"undo the typing", [&] { ed.undo(); }, 1},
            {"undo the key", [&] { ed.undo(); }, 1},
            {"undo a grouped replacement", [&] { ed.undo(); }, 1},
            {"select all", [&] { ed.selectAll(); }, 0},
        };
        for (const Step& step : steps) {
            spy.clear();
            step.act();
            QVERIFY2(spy.count() == step.notices,
                     qPrintable(QString("%1: %2 signals").arg(step.what).arg(spy.count())));
        }
    }

    // Colouring is no edit: no change signal, no undo step, colours survive
    // edits elsewhere and new text is plain.
    void applyStylesIsNotAnEdit() {
        QsciEditorControl ed;
        ed.show();
        ed.setText("<B>bold</B> plain <I>it</I>");
        ed.emptyUndoBuffer();
        ed.defineStyle(1, TextStyle{{0, 0, 255}, false});
        ed.defineStyle(2, TextStyle{{128, 0, 0}, true});
        QSignalSpy spy(&ed, &QsciEditorControl::textModified);
        // QScintilla's own textChanged must stay silent too, not only the control's signal.
        QSignalSpy qsciChanged(&ed, &QsciScintilla::textChanged);
        // The text is 27 bytes. {24, 100, 2} is cut to bytes 24 to 26, and {500, 3, 1} lies wholly
        // past the end and must be ignored without error.
        ed.applyStyles({{0, 3, 1}, {7, 4, 1}, {18, 3, 2}, {24, 100, 2}, {500, 3, 1}});
        QCOMPARE(spy.count(), 0);
        QCOMPARE(qsciChanged.count(), 0);
        QVERIFY(!ed.canUndo());
        // Bytes 0 to 2 are "<B>", 3 to 6 are "bold" and plain, 7 to 10 are "</B>", and 11 is the
        // space after it.
        const int expected[] = {1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0};
        for (int i = 0; i < 12; ++i) QCOMPARE(StyleAt(ed, i), expected[i]);
        QCOMPARE(StyleAt(ed, 18), 2);
        QCOMPARE(StyleAt(ed, long(ed.length()) - 1), 2);

        // Applying again starts from plain text.
        ed.applyStyles({{4, 2, 2}});
        QCOMPARE(StyleAt(ed, 0), 0);
        QCOMPARE(StyleAt(ed, 4), 2);
        ed.applyStyles({{0, 3, 1}, {7, 4, 1}});

        ed.setSelStart(0);
        // Inserting 4 bytes at 0 moves "<B>" to bytes 4 to 6 and "</B>" to bytes 11 to 14. "bold"
        // at 7 to 10 and the new bytes stay plain.
        ed.setSelText("new ");
        // SCI_COLOURISE over the whole text asks Scintilla to style it now, and qWait(0) lets
        // queued events run. The styles must still be the control's own.
        ed.SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0UL, -1L);
        QTest::qWait(0);
        QCOMPARE(StyleAt(ed, 0), 0);
        QCOMPARE(StyleAt(ed, 4), 1);
        QCOMPARE(StyleAt(ed, 11), 1);
        QCOMPARE(StyleAt(ed, 8), 0);
    }

    void fontKeepsStyleColours() {
        QsciEditorControl ed;
        // Style 3 is defined before the font and style 4 after it. Both, like STYLE_DEFAULT and
        // style 0, take the font's face, size and bold, and keep their own colour and italic.
        ed.defineStyle(3, TextStyle{{10, 20, 30}, true});
        ed.setEditorFont("Monospace", 13, true);
        ed.defineStyle(4, TextStyle{{1, 2, 3}, false});
        for (long style : {long(QsciScintillaBase::STYLE_DEFAULT), 0L, 3L, 4L}) {
            QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, style), 13L);
            QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, style), 1L);
            char face[64] = {};
            ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style), static_cast<void*>(face));
            QCOMPARE(QByteArray(face), QByteArray("Monospace"));
        }
        // Scintilla packs a colour as red in the low byte, then green, then blue.
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 3L), 10L | (20L << 8) | (30L << 16));
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, 3L), 1L);
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 4L), 1L | (2L << 8) | (3L << 16));
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETITALIC, 4L), 0L);
        ed.setEditorFont("Serif", 9, false);
        // A second font with bold off turns bold off on style 3 too, leaving its colour.
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, 3L), 0L);
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, 3L), 10L | (20L << 8) | (30L << 16));
    }

    void rightMarginSetsTheWrapWidth() {
        QsciEditorControl ed;
        ed.resize(800, 300);
        ed.show();
        // 20000 twips is the no-margin value: no wrap width and no wrapping.
        QCOMPARE(ed.rightMargin(), 20000);
        QCOMPARE(ed.wrapWidthPixels(), 0);
        const double dpi = ed.logicalDpiX();
        // 300 pixels converted to twips at the screen's dpi read back as 300 pixels of wrap width.
        // That width stays after the window shrinks to 600.
        ed.setRightMargin(quillane::PixelsToTwips(300, dpi));
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
        QCOMPARE(ed.wrapWidthPixels(), 300);
        ed.resize(600, 300);
        QCOMPARE(ed.wrapWidthPixels(), 300);
        // Wider than the window: wraps at the window's edge.
        QVERIFY(quillane::TwipsToPixels(19999, dpi) > ed.viewport()->width());
        ed.setRightMargin(19999);
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_WORD));
        QVERIFY(ed.wrapWidthPixels() > 0 && ed.wrapWidthPixels() <= ed.viewport()->width());
        ed.setRightMargin(20000);
        // Going back to 20000 turns wrapping off again.
        QCOMPARE(ed.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE), long(QsciScintillaBase::SC_WRAP_NONE));
        QCOMPARE(ed.rightMargin(), 20000);
        QCOMPARE(ed.wrapWidthPixels(), 0);
    }

    // Words alternate between a style and its twin of the same look, so
    // that the editor measures short runs; the styles read back as applied.
    void wordsAlternateBetweenTwinStyles() {
        QsciEditorControl ed;
        ed.setText("<A HREF=x>one two</A>");
        ed.defineStyle(1, TextStyle{{0, 0, 255}, true});
        // "<A HREF=x>" is bytes 0 to 9, "one two" is bytes 10 to 16 and plain, and "</A>" is bytes
        // 17 to 20.
        ed.applyStyles({{0, 10, 1}, {17, 4, 1}});
        const int expected[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1};
        for (int i = 0; i < 21; ++i) QCOMPARE(StyleAt(ed, i), expected[i]);
        auto raw = [&](long pos) { return ed.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos); };
        QVERIFY(raw(0) != raw(3));    // "<A " and "HREF=x>"
        QVERIFY(raw(10) != raw(14));  // "one " and "two"
        // After a new font, each twin pair must still look alike in colour, italic, size and bold.
        ed.setEditorFont("Serif", 13, true);
        for (auto [a, b] : {std::pair{0L, 3L}, std::pair{14L, 10L}}) {
            for (int property : {QsciScintillaBase::SCI_STYLEGETFORE, QsciScintillaBase::SCI_STYLEGETITALIC,
                                 QsciScintillaBase::SCI_STYLEGETSIZE, QsciScintillaBase::SCI_STYLEGETBOLD})
                QCOMPARE(ed.SendScintilla(property, raw(b)), ed.SendScintilla(property, raw(a)));
        }
        // Loaded text is plain, in the same word runs.
        ed.loadText("one two");
        QCOMPARE(StyleAt(ed, 4), 0);
        // Even the plain word runs of loaded text use twins, so "one " and "two" differ raw.
        QVERIFY(raw(0) != raw(4));
    }

    void stylesEndCompleteAfterIdleSlices() {
        QsciEditorControl ed;
        ed.resize(400, 300);
        ed.show();
        const std::string page = LargeColouredPage();
        ed.loadText(page);
        const std::vector<StyleSpan> spans = quillane::ComputeTagColours(page, {}).spans;
        ed.applyStyles(spans);
        // The lines on show are coloured at once, the rest later.
        QVERIFY(ed.stylesPending());
        // Byte 1 is in the first line's <P ALIGN> tag, which is on show, so it is set already.
        QCOMPARE(StyleAt(ed, 1), int(quillane::kTagStyle));
        // 20 s gives the idle slices time to work through the 2 MiB.
        QTRY_VERIFY_WITH_TIMEOUT(!ed.stylesPending(), 20000);
        QVERIFY(HeldStyles(ed) == SpanStyles(spans, page.size()));
    }

    void typingWhileStylesArePendingKeepsThemWithTheirText() {
        EditorInWindow shown;
        QVERIFY(shown.active());
        QsciEditorControl* ed = shown.ed;
        const std::string page = LargeColouredPage();
        ed->loadText(page);
        const std::vector<StyleSpan> spans = quillane::ComputeTagColours(page, {}).spans;
        ed->applyStyles(spans);
        QVERIFY(ed->stylesPending());
        std::vector<int> expected = SpanStyles(spans, page.size());
        // At the start, inside a tag far down and inside a comment at the end;
        // then one byte deleted inside a tag.
        const std::size_t inTag = page.size() / 2 + 3;
        const std::size_t inComment = page.size() - 10;
        // These checks make sure the chosen offsets land in a tag and in a comment.
        QCOMPARE(expected[inTag], int(quillane::kTagStyle));
        QCOMPARE(expected[inComment], int(quillane::kCommentStyle));
        // Keys are typed from the highest offset down, so each insert leaves the lower offsets
        // where they were. expected gains a plain 0 at each.
        for (std::size_t at : {inComment, inTag, std::size_t(0)}) {
            ed->setSelStart(at);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
            expected.insert(expected.begin() + long(at), 0);
        }
        // expected is kept in the live offsets, so the byte deleted and the entry erased are the
        // same one.
        ed->setSelStart(inTag + 5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        expected.erase(expected.begin() + long(inTag + 5));
        // The x typed at 0 now comes before the page's first "<".
        QCOMPARE(ed->textView().substr(0, 2), std::string_view("x<"));
        QTRY_VERIFY_WITH_TIMEOUT(!ed->stylesPending(), 20000);
        const std::vector<int> held = HeldStyles(*ed);
        QCOMPARE(held.size(), expected.size());
        for (std::size_t i = 0; i < held.size(); ++i)
            if (held[i] != expected[i]) QFAIL(qPrintable(QString("style %1 at %2, expected %3").arg(held[i]).arg(i).arg(expected[i])));
    }

    // Spans worked out in idle slices end as one pass gives them, and the
    // source is told once, when all are set.
    void sourceSpansEndAsOnePassGivesThem() {
        for (const auto& [name, page] : SlicedPages()) {
            QsciEditorControl ed;
            ed.resize(400, 300);
            ed.show();
            ed.loadText(page);
            // One pass over the page gives the spans and the count that the sliced scan must
            // match.
            const quillane::TagColouring whole = quillane::ComputeTagColours(page, {});
            std::vector<int> reports;
            // The control takes the scan over, so the test keeps only the reports vector the scan
            // fills.
            ed.applyStyleSource(CountedScan(reports));
            QVERIFY2(ed.stylesPending(), name);
            // No report may come before the last slice.
            QVERIFY(reports.empty());
            QTRY_VERIFY_WITH_TIMEOUT(!ed.stylesPending(), 20000);
            QVERIFY2(HeldStyles(ed) == SpanStyles(whole.spans, page.size()), name);
            QTRY_COMPARE(reports.size(), std::size_t(1));
            QCOMPARE(reports[0], whole.missingQuoteTags);
            // Running more events must not bring a second report.
            QCoreApplication::processEvents();
            QCOMPARE(reports.size(), std::size_t(1));
        }
    }

    // Reading a style right after the source is given (as after Refresh Tag
    // Colors) finds every style set; the report still comes from the event
    // loop.
    void readingStylesFinishesTheSource() {
        // The second page ends in <a"xx>, whose quote never closes.
        const std::string page = SlicedPages()[1].second;
        QsciEditorControl ed;
        ed.resize(400, 300);
        ed.show();
        ed.loadText(page);
        std::vector<int> reports;
        ed.applyStyleSource(CountedScan(reports));
        // Reading the last byte's style sets every pending style at once. The scan's report still
        // waits for the event loop.
        QCOMPARE(StyleAt(ed, long(page.size()) - 1), int(quillane::kQuotedValueStyle));
        QVERIFY(!ed.stylesPending());
        QVERIFY(HeldStyles(ed) == SpanStyles(quillane::ComputeTagColours(page, {}).spans, page.size()));
        QVERIFY(reports.empty());
        QTRY_COMPARE(reports.size(), std::size_t(1));
        // Six, the number of rounds in the page.
        QCOMPARE(reports[0], 6);
    }

    // Edits made before the source has read the text keep the colours of
    // the text as it was given, moved with it; typed text stays plain.
    void editsWhileTheSourceIsPendingKeepItsColoursWithTheirText() {
        for (const auto& [name, page] : SlicedPages()) {
            EditorInWindow shown;
            QVERIFY(shown.active());
            QsciEditorControl* ed = shown.ed;
            ed->loadText(page);
            std::vector<int> reports;
            ed->applyStyleSource(CountedScan(reports));
            QVERIFY(ed->stylesPending());
            const quillane::TagColouring whole = quillane::ComputeTagColours(page, {});
            std::vector<int> expected = SpanStyles(whole.spans, page.size());
            // Typed far down (not read yet), at the end and at the start; a
            // byte and then a range deleted far down; one typing undone.
            for (std::size_t at : {page.size() / 2 + 3, page.size() - 2, std::size_t(0)}) {
                ed->setSelStart(at);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
                expected.insert(expected.begin() + long(at), 0);
            }
            // gone is measured in the text as it stands after the inserts, and expected follows
            // the same offsets.
            const std::size_t gone = page.size() / 3;
            ed->setSelStart(gone);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            expected.erase(expected.begin() + long(gone));
            ed->setSelStart(gone + 100);
            // A 70000-byte selection from 100 past gone is deleted, and expected loses the same
            // range.
            ed->setSelLength(70000);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
            expected.erase(expected.begin() + long(gone + 100), expected.begin() + long(gone + 70100));
            ed->setSelStart(gone + 7);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y);
            // Ctrl+Z takes back the typed y, so expected needs no change for it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(std::string(ed->textView().substr(0, 2)), "x" + page.substr(0, 1));
            // The source is still pending here, so every edit above came while the scan was
            // running.
            QVERIFY2(ed->stylesPending(), name);
            QTRY_VERIFY_WITH_TIMEOUT(!ed->stylesPending(), 20000);
            const std::vector<int> held = HeldStyles(*ed);
            QCOMPARE(held.size(), expected.size());
            for (std::size_t i = 0; i < held.size(); ++i)
                if (held[i] != expected[i])
                    QFAIL(qPrintable(QString("%4: style %1 at %2, expected %3").arg(held[i]).arg(i).arg(expected[i]).arg(name)));
            QTRY_COMPARE(reports.size(), std::size_t(1));
            // The report counts the page as it was given, not as it was edited.
            QCOMPARE(reports[0], whole.missingQuoteTags);
        }
    }

    void releasedShortcutsReachTheMenu() {
        QMainWindow window;
        auto* ed = new QsciEditorControl(&window);
        window.setCentralWidget(ed);
        // The window's action wants Ctrl+L, which the editor also binds until that binding is
        // released.
        QAction* lowerCase = window.addAction("Lower");
        lowerCase->setShortcut(QKeySequence("Ctrl+L"));
        QSignalSpy triggered(lowerCase, &QAction::triggered);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ed->setFocus();

        QsciCommandSet* commands = ed->standardCommands();
        // Before release, the editor binds all four keys.
        for (const char* key : {"Ctrl+L", "Ctrl+T", "Ctrl+D", "Ctrl+U"})
            QVERIFY2(commands->boundTo(KeyOf(key)) != nullptr, key);

        // Only these four bindings are removed. The common editing and caret keys stay bound.
        ed->releaseShortcuts({QKeySequence("Ctrl+L"), QKeySequence("Ctrl+T"), QKeySequence("Ctrl+D"),
                              QKeySequence("Ctrl+U")});
        for (const char* key : {"Ctrl+L", "Ctrl+T", "Ctrl+D", "Ctrl+U"})
            QVERIFY2(commands->boundTo(KeyOf(key)) == nullptr, key);
        for (const char* key : {"Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Ctrl+Z", "Ctrl+Y", "Home", "End", "Left"})
            QVERIFY2(commands->boundTo(KeyOf(key)) != nullptr, key);

        ed->setText("one\r\ntwo\r\n");
        ed->setSelStart(1);
        // Ctrl+L now reaches the window's action once, while Ctrl+T and Ctrl+D do nothing, leaving
        // the text as it was.
        QTest::keyClick(ed, Qt::Key_L, Qt::ControlModifier);
        QTest::keyClick(ed, Qt::Key_T, Qt::ControlModifier);
        QTest::keyClick(ed, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(ed->text(), "one\r\ntwo\r\n"s);
        QCOMPARE(triggered.count(), 1);
        // The usual editing keys still work.
        QTest::keyClick(ed, Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A still selects everything.
        QCOMPARE(ed->selLength(), ed->length());
    }
};

QTEST_MAIN(QsciEditorControlTest)
#include "qsci_editor_control_test.moc"
