// Colouring as you type and closing tags in the real editor: keys go to the
// focused editor; after each edit the colours shown are compared byte by byte
// with those Refresh Tag Colors (F2) gives the same text.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <vector>

#include "editor/tag_colouring.h"
#include "support/ui_test_app.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// Reads the style of every byte of the document, so the vector is exactly ed.length() entries long
// and lines up byte for byte with the expected styles built below.
std::vector<int> ShownStyles(QsciEditorControl& ed) {
    std::vector<int> out;
    for (std::size_t i = 0; i < ed.length(); ++i) out.push_back(ed.styleAt(i));
    return out;
}

// Returns an empty string when the two agree; otherwise it reports a length mismatch first, else
// only the first differing byte, e.g. live {0,1,1} against full {0,1,2} gives "style 1 at 2, not
// 2".
QString Differences(const std::vector<int>& live, const std::vector<int>& full) {
    if (live.size() != full.size()) return QString("%1 bytes, not %2").arg(live.size()).arg(full.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        if (live[i] != full[i]) return QString("style %1 at %2, not %3").arg(live[i]).arg(i).arg(full[i]);
    return {};
}

// Settings hook for UiTestApp that turns live colouring on; tests built without it run with
// colouring off, where typed text stays plain.
void LiveColouringOn(MemorySettings& store) { store.put("Miscellaneous", "LiveColorTags", "on"); }

// An edit as a person makes it: the caret put at `at` (with `selected`
// bytes after it selected), then keys typed or a block pasted.
struct Edit {
    const char* name;
    std::string text;
    // Byte offset of the caret in `text`; in "typing inside a tag", 10 lands on the ">" of "<B>",
    // so " CLASS=x" makes "<B CLASS=x>".
    std::size_t at;
    std::size_t selected;
    // Typed one key at a time, with a comparison after each key.
    QString typed;
    // Sent through the clipboard as a single Ctrl+V, compared once afterwards.
    QString pasted;
};

// A row with bytes selected and nothing typed or pasted is a plain Delete; "deleting a tag's end"
// selects the ">" at 2 in "<B>bold".
const Edit kEdits[] = {
    {"typing inside a tag", "<P>Some <B>bold</B> words</P>\r\n<I>it</I>", 10, 0, " CLASS=x", ""},
    {"opening a quote", "<A HREF=x>link</A> and <B>more</B>\r\n<I>text</I>", 8, 0, "\"", ""},
    {"opening and closing a quote", "<A HREF=x>link</A> and <B>more</B>", 8, 0, "\"y\"", ""},
    {"starting a comment", "text <B>b</B> --> <I>i</I>\r\n<P>end</P>", 0, 0, "<!--", ""},
    {"ending a comment", "x <!-- a <B>b</B> c\r\n<I>i</I> end", 17, 0, " -->", ""},
    {"breaking a comment's end", "x <!-- a --> <B>b</B>", 10, 0, "x", ""},
    {"deleting a tag's end", "<B>bold</B> <I>it</I>", 2, 1, "", ""},
    {"typing a table tag", "<P>a</P> <X>", 10, 0, "TD", ""},
    {"pasting a block", "<P>one</P>\r\n<P>two</P>", 10, 0, "",
     "<TABLE BORDER=1><TR><TD ALIGN=\"left\">x</TD></TR></TABLE>\r\n<!-- a note -->"},
    {"pasting over a selection", "<A HREF=\"a\">x</A> <B>y</B>", 9, 3, "", "\"b\" T"},
    {"a cut-short quote", "<P>a</P> <B>b</B>", 3, 0, "<A HREF=\"x>", ""},
};

}  // namespace

class LiveColouringTest : public QObject {
    Q_OBJECT

private slots:
    // One data row per edit, named after it and carrying only its index into kEdits.
    void liveColoursAreThoseOfRefreshAfterEachEdit_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kEdits)); ++i) QTest::newRow(kEdits[i].name) << i;
    }

    void liveColoursAreThoseOfRefreshAfterEachEdit() {
        QFETCH(int, row);
        const Edit& e = kEdits[row];
        UiTestApp app({}, LiveColouringOn);
        QVERIFY(app.editorHasKeyboard());
        QsciEditorControl& ed = app.editor();
        ed.setText(e.text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // A first key coloured from scratch; the edits then restyle only
        // what they change.
        ed.setSelStart(ed.length());
        // Typing "z" at the end and deleting it leaves the text as set, so `at` still points at
        // the same byte.
        QVERIFY(TypeInFocus("z"));
        QVERIFY(Press(Qt::Key_Backspace));
        ed.setSelStart(e.at);
        ed.setSelLength(e.selected);

        // Builds the expected style of each byte as plain text, then lets each span from
        // ComputeTagColours overwrite its range; where spans overlap, the later one wins.
        auto compareWithRefresh = [&](const QString& step) {
            const std::vector<int> live = ShownStyles(ed);
            std::vector<StyleSpan> full = ComputeTagColours(ed.textView(), {}).spans;
            std::vector<int> expected(ed.length(), kPlainTextStyle);
            for (const StyleSpan& s : full)
                std::fill(expected.begin() + long(s.start), expected.begin() + long(s.start + s.length), s.style);
            const QString diff = Differences(live, expected);
            if (!diff.isEmpty()) QFAIL(qPrintable(step + ": " + diff));
        };
        // Delete is pressed only when nothing is typed or pasted; otherwise the first key or the
        // paste replaces the selection itself.
        if (e.selected > 0 && e.typed.isEmpty() && e.pasted.isEmpty()) {
            QVERIFY(Press(Qt::Key_Delete));
            compareWithRefresh("delete");
        }
        for (QChar c : e.typed) {
            QVERIFY(TypeInFocus(QString(c)));
            compareWithRefresh(QString("after '%1'").arg(c));
        }
        if (!e.pasted.isEmpty()) {
            // Both the app's clipboard and the system clipboard get the text before Ctrl+V.
            app.clipboard.setText(e.pasted.toStdString());
            QApplication::clipboard()->setText(e.pasted);
            QVERIFY(Press(Qt::Key_V, Qt::ControlModifier));
            // The first six bytes of the block being in the text shows the paste happened before
            // the styles are checked.
            QVERIFY(ed.textView().find(e.pasted.toStdString().substr(0, 6)) != std::string_view::npos);
            compareWithRefresh("paste");
        }
        // Typing never tells of a missing quote; F2 then colours exactly as
        // shown.
        QVERIFY(app.messages.shown.empty());
        // Snapshot taken before the second F2, which must then change no byte's style.
        const std::vector<int> live = ShownStyles(ed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const QString diff = Differences(live, ShownStyles(ed));
        if (!diff.isEmpty()) QFAIL(qPrintable("after F2: " + diff));
    }

    // Restyling is no edit: the document keeps its modified flag however long
    // the colours take.
    void restylingLeavesTheDocumentUnmodified() {
        UiTestApp app({}, LiveColouringOn);
        QVERIFY(app.editorHasKeyboard());
        QsciEditorControl& ed = app.editor();
        std::string page;
        while (page.size() < 200000) page += "<P ALIGN=\"left\">Some <B>bold</B> words<!-- note --></P>\r\n";
        ed.setText(page);
        ed.setSelStart(0);
        QVERIFY(TypeInFocus("<!--"));
        // The typed text did modify the document; the flag is cleared so that only restyling could
        // set it again.
        app.slot(1).modified = false;
        QTRY_VERIFY(!ed.stylesPending());
        QVERIFY(TypeInFocus("x"));
        app.slot(1).modified = false;
        // Gives any late restyling 20 ms to run before the flag is checked.
        QTest::qWait(20);
        QVERIFY(!app.slot(1).modified);
        // Byte 1 is the "!" of the "<!--" now at the start, which must read as comment.
        QCOMPARE(ed.styleAt(1), int(kCommentStyle));
    }

    // Off, typed text stays plain until F2.
    void offTypedTextStaysPlain() {
        UiTestApp app;
        QVERIFY(app.editorHasKeyboard());
        QsciEditorControl& ed = app.editor();
        ed.setText("");
        QVERIFY(TypeInFocus("<B>x"));
        // Every byte, tag characters included, must still be plain text.
        for (std::size_t i = 0; i < ed.length(); ++i) QCOMPARE(ed.styleAt(i), int(kPlainTextStyle));
    }

    void typedStartTagIsClosedAndOneUndoRemovesTheEndTag() {
        // Tag closing is switched on through the AutoCloseTags setting.
        UiTestApp app({}, [](MemorySettings& store) { store.put("Miscellaneous", "AutoCloseTags", "on"); });
        QVERIFY(app.editorHasKeyboard());
        QsciEditorControl& ed = app.editor();
        ed.setText("");
        ed.emptyUndoBuffer();
        QVERIFY(TypeInFocus("Hi <B>"));
        QCOMPARE(ed.textView(), std::string_view("Hi <B></B>"));
        // The caret sits at 6, between "<B>" and "</B>", so typing goes inside the element.
        QCOMPARE(ed.selStart(), std::size_t(6));
        QVERIFY(TypeInFocus("bold"));
        QCOMPARE(ed.textView(), std::string_view("Hi <B>bold</B>"));
        QVERIFY(TypeInFocus("<BR>"));
        // "<BR>" gets no end tag of its own.
        QCOMPARE(ed.textView(), std::string_view("Hi <B>bold<BR></B>"));

        ed.setText("");
        ed.emptyUndoBuffer();
        // The ">" inside the quoted value does not end the tag; the end tag is added only after
        // the real ">".
        QVERIFY(TypeInFocus("<P ALIGN=\"a>b\">"));
        QCOMPARE(ed.textView(), std::string_view("<P ALIGN=\"a>b\"></P>"));
        // A single undo removes just the added "</P>", keeping what was typed.
        ed.undo();
        QCOMPARE(ed.textView(), std::string_view("<P ALIGN=\"a>b\">"));
    }

    void closingTagsAreOffByDefault() {
        UiTestApp app;
        QVERIFY(app.editorHasKeyboard());
        app.editor().setText("");
        QVERIFY(TypeInFocus("<P>"));
        QCOMPARE(app.editor().textView(), std::string_view("<P>"));
    }
};

QTEST_MAIN(LiveColouringTest)
#include "live_colouring_test.moc"
