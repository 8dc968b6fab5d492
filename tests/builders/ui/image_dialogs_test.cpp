/*
 * Qt Test suite for the inline image dialog, its Advanced dialog and the client-side image map
 * dialog. Most tests build a dialog directly on the Fixture's document, type, tick and click
 * through the ui driver helpers, and then read the document back as marked text. Messages the
 * dialogs show and file-dialog requests are recorded by the fake app, and the file and colour
 * answers come from queues the test fills beforehand. Nested modal dialogs are driven with
 * WhenModal, whose callback must be registered before the click that opens the dialog. The last
 * test reaches both dialogs through their registered commands instead.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "builders/ui/advanced_image_dialog.h"
#include "builders/ui/image_dialog.h"
#include "builders/ui/image_dialog_commands.h"
#include "builders/ui/image_map_dialog.h"
#include "context/command_table.h"
#include "editor/document_lifecycle.h"
#include "support/fakes.h"
#include "support/marked_text.h"
#include "support/ui_fixture.h"

using namespace quillane;
using namespace quillane::testing;

namespace {

// One open document, saved as /web/page.htm unless told otherwise.
struct Fixture {
    // The marked text defaults to a bare caret in an empty document. The path given as caption is
    // the folder that browsed files are made relative to; for example, /web/img/logo.gif becomes
    // img/logo.gif under /web/page.htm.
    explicit Fixture(const std::string& marked = "|", const std::string& caption = "/web/page.htm") {
        NewDocument(app.ctx);
        app.active()->setPath(caption);
        SetMarkedText(app.editor(), marked);
    }
    // Dereferences the active view, which NewDocument in the constructor has just created.
    DocumentView& view() { return *app.active(); }
    std::string marked() { return MarkedText(app.editor()); }
    TestApp app;
};

QString LabelText(QWidget* dialog, const char* name) { return Find<QLabel>(dialog, name)->text(); }

}  // namespace

class ImageDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void imageDialogNamesItsControls() {
        Fixture f("a[pic.gif]b");
        ImageDialog dialog(f.app.ctx, f.view());
        QCOMPARE(dialog.objectName(), QString("LinkGraph"));
        QCOMPARE(dialog.windowTitle(), QString("Insert Inline Image"));
        QVERIFY(dialog.isModal());
        for (const char* name : {"GraphText", "Alt", "Text8", "Text1", "Text2", "Text3", "Text4", "Text5"})
            QVERIFY2(dialog.findChild<QLineEdit*>(name), name);
        for (const char* name : {"SSCommand2", "SSCommand3", "SSCommand4", "SSCheck1", "LgraphOK", "CANCELBUT",
                                 "Command4", "SSCommand1"})
            QVERIFY2(dialog.findChild<QAbstractButton*>(name), name);
        for (const char* name : {"SSFrame1", "SSFrame2", "SSFrame3", "Frame2"})
            QVERIFY2(dialog.findChild<QGroupBox*>(name), name);
        QCOMPARE(Find<QGroupBox>(&dialog, "Frame2")->title(), QString("Align Preview"));
        // The selected text is prefilled as the image file name.
        QCOMPARE(Find<QLineEdit>(&dialog, "GraphText")->text(), QString("pic.gif"));
        QCOMPARE(Find<QPushButton>(&dialog, "LgraphOK")->text(), QString("&OK"));
        QCOMPARE(Find<QPushButton>(&dialog, "CANCELBUT")->text(), QString("&Cancel"));
        QCOMPARE(Find<QPushButton>(&dialog, "Command4")->text(), QString("&Advanced..."));
        QCOMPARE(LabelText(&dialog, "Label13"),
                 QString("Relative directory names will not be entered until the HTML file is saved."));

        auto* align = Find<QComboBox>(&dialog, "Combo1");
        // The alignment list opens with nothing chosen. Entry 3 carries a "(Default)" suffix that
        // is not written to the tag.
        QCOMPARE(align->currentIndex(), -1);
        QCOMPARE(align->count(), 10);
        QCOMPARE(align->itemText(3), QString("Bottom(Default)"));
        auto* link = Find<QComboBox>(&dialog, "XimageLink");
        QVERIFY(!link->isEnabled());
        QVERIFY(!Find<QToolButton>(&dialog, "SSCommand4")->isEnabled());
        QCOMPARE(link->count(), 16);
        QCOMPARE(link->itemText(0), QString("http://"));
        QCOMPARE(link->currentText(), QString());
    }

    void imageOkInsertsExactlyAndCloses() {
        Fixture f("x[a.gif]y");
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        Click(&dialog, "LgraphOK");
        // The selection is replaced by the IMG tag and the caret lands after it.
        QCOMPARE(f.marked(), std::string("x<IMG SRC=\"a.gif\">|y"));
        // The undo snapshot holds the text as it was before the insert, with the markers stripped.
        QCOMPARE(f.app.undo().text, std::string("xa.gify"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QVERIFY(f.app.messages.shown.empty());

        // Every field, the alignment and a link.
        Fixture g("|");
        ImageDialog full(g.app.ctx, g.view());
        full.show();
        Type(&full, "GraphText", "img/a.gif");
        Type(&full, "Alt", "Logo");
        Type(&full, "Text8", "lo.gif");
        Type(&full, "Text1", "10");
        Type(&full, "Text2", "20");
        Type(&full, "Text3", "0");
        Type(&full, "Text4", "1");
        Type(&full, "Text5", "2");
        // Choosing "Bottom(Default)" writes ALIGN=Bottom, without the suffix.
        Choose(&full, "Combo1", "Bottom(Default)");
        Click(&full, "SSCheck1");
        Type(&full, "XimageLink", "Page.htm");
        Click(&full, "LgraphOK");
        // Traced field by field: Text1 to Text5 become WIDTH=10, HEIGHT=20, BORDER=0, VSPACE=1 and
        // HSPACE=2, after SRC, LOWSRC, ALT and ALIGN. The ticked link wraps the whole IMG in A
        // HREF.
        QCOMPARE(g.marked(), std::string("<A HREF=\"Page.htm\"><IMG SRC=\"img/a.gif\" LOWSRC=\"lo.gif\" ALT=\"Logo\""
                                         " ALIGN=Bottom WIDTH=10 HEIGHT=20 BORDER=0 VSPACE=1 HSPACE=2></A>|"));
    }

    void imageChecksKeepTheDialogOpen_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // An empty file name is refused, and focus goes back to its box.
        QTest::newRow("no file") << "" << "" << "Please enter image filename in the box below." << "GraphText";
        // A link of only the scheme, even in upper case, counts as no link and sends focus to the
        // link box.
        QTest::newRow("bare http") << "a.gif" << "HTTP://"
                                   << "Please enter URL or the filename of an External image or Sound to be linked "
                                      "in the appropriate box"
                                   << "XimageLink";
    }
    void imageChecksKeepTheDialogOpen() {
        QFETCH(QString, file);
        QFETCH(QString, target);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Fixture f("ab|");
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        Type(&dialog, "GraphText", file);
        Click(&dialog, "SSCheck1");
        Type(&dialog, "XimageLink", target);
        Click(&dialog, "LgraphOK");
        // Exactly one message is shown, and the document stays untouched.
        QCOMPARE(f.app.messages.texts(), std::vector<std::string>{message.toStdString()});
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.focusWidget(), Find<QWidget>(&dialog, focus.toUtf8().constData()));
        QCOMPARE(f.marked(), std::string("ab|"));
    }

    void linkBoxFollowsTheCheckBox() {
        Fixture f;
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        auto* link = Find<QComboBox>(&dialog, "XimageLink");
        Click(&dialog, "SSCheck1");
        QVERIFY(link->isEnabled());
        QVERIFY(Find<QToolButton>(&dialog, "SSCommand4")->isEnabled());
        // Ticking the box also moves focus into the link combo, so the user can type at once.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(link));
        Click(&dialog, "SSCheck1");
        QVERIFY(!link->isEnabled());
        QVERIFY(!Find<QToolButton>(&dialog, "SSCommand4")->isEnabled());
    }

    void alignChoiceAndPreview() {
        Fixture f("[a.gif]");
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        auto* explanation = Find<QLabel>(&dialog, "Label12");
        // The explanation label shows only once a real alignment is chosen.
        QVERIFY(!explanation->isVisible());
        Choose(&dialog, "Combo1", "Left");
        QVERIFY(explanation->isVisible());
        QCOMPARE(explanation->text(), QString("Aligns image to the left margin and wraps multiple lines of text next to "
                                              "(to the right of) the image."));
        // The preview's neighbouring text changes with the alignment: Left and Absmiddle show
        // different sentences.
        QCOMPARE(LabelText(&dialog, "NeighbourText"), QString("This is neighboring text and more text."));
        // alignValue carries its own leading space, so it can be appended directly after the other
        // attributes.
        QCOMPARE(dialog.alignValue(), std::string(" ALIGN=Left"));
        Choose(&dialog, "Combo1", "Absmiddle");
        QCOMPARE(LabelText(&dialog, "NeighbourText"), QString("This is neighboring text."));
        QCOMPARE(dialog.alignValue(), std::string(" ALIGN=Absmiddle"));
        Choose(&dialog, "Combo1", "None");
        QVERIFY(!explanation->isVisible());
        // None gives an empty value, so no ALIGN attribute reaches the tag.
        QCOMPARE(dialog.alignValue(), std::string());
        Click(&dialog, "LgraphOK");
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\">|"));
    }

    void enterRunsOkOnlyInItsBoxes() {
        Fixture f("[a.gif]");
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        ClickInto(&dialog, "Text8");
        // Enter in the LOWSRC box does nothing, while in the BORDER box it runs OK.
        Press(Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.marked(), std::string("[a.gif]"));
        ClickInto(&dialog, "Text3");
        Press(Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\">|"));

        // In the Advanced dialog: the video box runs its OK, the map name does not.
        Fixture g;
        AdvancedImageDialog video(g.app.ctx, nullptr);
        video.show();
        // Ticking SSCheck2 enables the map name box, so that Enter can be tried in it.
        Click(&video, "SSCheck2");
        ClickInto(&video, "Text7");
        Press(Qt::Key_Return);
        QVERIFY(video.isVisible());
        ClickInto(&video, "Combo2");
        // The keypad Enter key in the loop combo accepts the Advanced dialog.
        Press(Qt::Key_Enter);
        QVERIFY(!video.isVisible());
        QCOMPARE(video.result(), int(QDialog::Accepted));
    }

    void cancelAndCloseClearEditTagMode() {
        Fixture f("[<IMG SRC=a.gif>]");
        for (const char* how : {"cancel", "close", "escape"}) {
            f.app.ctx.editor.editTagMode = true;
            ImageDialog dialog(f.app.ctx, f.view());
            dialog.show();
            if (!strcmp(how, "cancel")) Click(&dialog, "CANCELBUT");
            else if (!strcmp(how, "close")) dialog.close();
            else if (Activate(&dialog)) Press(Qt::Key_Escape);
            QVERIFY2(!f.app.ctx.editor.editTagMode, how);
            QVERIFY(!dialog.isVisible());
            QCOMPARE(f.marked(), std::string("[<IMG SRC=a.gif>]"));
        }
        f.app.ctx.editor.editTagMode = true;
        ImageMapDialog map(f.app.ctx, f.view());
        map.show();
        // Command1 on the map dialog also clears edit-tag mode.
        Click(&map, "Command1");
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }

    void advancedDialogAddsItsAttributes() {
        Fixture f("[a.gif]");
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        // Registered before the Command4 click below, which opens the Advanced dialog modally and
        // runs this callback once it is up.
        WhenModal([](QWidget* video) {
            QCOMPARE(video->objectName(), QString("Video"));
            QCOMPARE(video->windowTitle(), QString("Advanced Inline Image"));
            QCOMPARE(Find<QLineEdit>(video, "Text1")->text(), QString());
            QVERIFY(!Find<QLineEdit>(video, "Text7")->isEnabled());
            QVERIFY(!Find<QLabel>(video, "Label15")->isEnabled());
            QCOMPARE(Find<QCheckBox>(video, "SSCheck2")->text(), QString("USEMAP - Client Side ImageMap  "));
            QCOMPARE(Find<QComboBox>(video, "Combo2")->count(), 11);
            QCOMPARE(Find<QComboBox>(video, "Combo1")->itemText(2), QString("FileOpen and MouseOver"));
            Type(video, "Text1", "clip.avi");
            Choose(video, "Combo2", "3");
            Type(video, "Combo2", "7");  // typed, not chosen: not used
            Choose(video, "Combo1", "MouseOver");
            Click(video, "SSCheck1");
            Click(video, "SSCheck2");
            QVERIFY(Find<QLineEdit>(video, "Text7")->isEnabled());
            Type(video, "Text7", "nav");
            Click(video, "SSCheck3");
            // Command2 accepts the Advanced dialog, while Command1 below cancels it.
            Click(video, "Command2");
        });
        Click(&dialog, "Command4");
        // The attributes come back in two groups. The video group gives DYNSRC, LOOP, START and
        // CONTROLS, and the map group gives ISMAP and USEMAP. The map name gets a "#" added in
        // front.
        QCOMPARE(dialog.advanced(), (AdvancedImageAttributes{" DYNSRC=\"clip.avi\" LOOP=3 START=MouseOver CONTROLS",
                                                              " ISMAP USEMAP=\"#nav\""}));

        // Cancel leaves the attributes, and the fields, as they were.
        WhenModal([](QWidget* video) {
            QCOMPARE(Find<QLineEdit>(video, "Text1")->text(), QString("clip.avi"));
            Type(video, "Text1", "other.avi");
            Click(video, "Command1");
        });
        Click(&dialog, "Command4");
        QCOMPARE(dialog.advanced().videoGroup, std::string(" DYNSRC=\"clip.avi\" LOOP=3 START=MouseOver CONTROLS"));
        // Cancel also restores the Advanced dialog's fields, and the image dialog keeps the same
        // Advanced dialog instance.
        QCOMPARE(Find<QLineEdit>(dialog.advancedDialog(), "Text1")->text(), QString("clip.avi"));

        Click(&dialog, "LgraphOK");
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\" DYNSRC=\"clip.avi\" LOOP=3 START=MouseOver CONTROLS"
                                         " ISMAP USEMAP=\"#nav\">|"));

        // The next image dialog starts without them.
        ImageDialog next(f.app.ctx, f.view());
        // A new ImageDialog has its own Advanced settings, so b.gif gets none of the earlier
        // attributes.
        next.show();
        Type(&next, "GraphText", "b.gif");
        Click(&next, "LgraphOK");
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\" DYNSRC=\"clip.avi\" LOOP=3 START=MouseOver CONTROLS"
                                         " ISMAP USEMAP=\"#nav\"><IMG SRC=\"b.gif\">|"));
    }

    void browseButtonsFillRelativeNames() {
        Fixture f;
        f.app.ctx.settings.ImageDirectory = "/web/pics/";
        f.app.ctx.settings.WorkingDirectory = "/web/";
        ImageDialog dialog(f.app.ctx, f.view());
        dialog.show();
        // The answers are used in order: the image file, a cancelled pick, the LOWSRC file, and
        // then the link file.
        f.app.dialogs.fileAnswers = {std::string("/web/img/logo.gif"), std::nullopt, std::string("/web/lo/small.gif"),
                                     std::string("/web/sounds/ding.wav")};

        Click(&dialog, "SSCommand2");
        QCOMPARE(Find<QLineEdit>(&dialog, "GraphText")->text(), QString("img/logo.gif"));
        // The first browse starts in the image folder from the settings.
        QCOMPARE(f.app.dialogs.fileRequests[0].startFolder, std::optional<std::string>("/web/pics/"));
        QCOMPARE(f.app.dialogs.fileRequests[0].filterIndex, 2);
        QCOMPARE(dialog.focusWidget(), Find<QWidget>(&dialog, "GraphText"));

        Click(&dialog, "SSCommand3");  // cancelled: nothing changes
        QCOMPARE(Find<QLineEdit>(&dialog, "Text8")->text(), QString());
        // The next browse starts where the last picked image lay, even though this pick was
        // cancelled.
        QCOMPARE(f.app.dialogs.fileRequests[1].startFolder, std::optional<std::string>("/web/img/"));
        Click(&dialog, "SSCommand3");
        QCOMPARE(Find<QLineEdit>(&dialog, "Text8")->text(), QString("lo/small.gif"));

        Click(&dialog, "SSCheck1");
        Click(&dialog, "SSCommand4");
        const FileDialogRequest& linkRequest = f.app.dialogs.fileRequests[3];
        QCOMPARE(linkRequest.filterIndex, 7);
        QCOMPARE(linkRequest.filter,
                 std::string("All Files (*.*)|*.*|Graphics Files (*.jpeg, *.jpg, *.gif, *.png)|*.jpeg;*.jpg;*.gif;*.png|"
                             "GIF Files (*.gif)|*.gif|JPEG Files (*.jpeg, *.jpg)|*.jpeg;*.jpg|AU Files (*.au)|*.au|"
                             "WAV Files (*.wav)|*.wav|HTML Files (*.htm, *.html)|*.htm;*.html"));
        QCOMPARE(linkRequest.startFolder, std::optional<std::string>("/web/"));
        // The link box is given just the file name of the picked sound, without its folder.
        QCOMPARE(Find<QComboBox>(&dialog, "XimageLink")->currentText(), QString("ding.wav"));
        QCOMPARE(f.app.ctx.builders.lastImageFolder, std::optional<std::string>("/web/"));
    }

    void editTagFillsBothDialogs() {
        const std::string tag = "<IMG SRC=\"a.gif\" LOWSRC=\"lo.gif\" DYNSRC=\"v.avi\" LOOP=5 START=FileOpen CONTROLS"
                                " ALT=\"Logo\" ALIGN=Bottom WIDTH=10 HEIGHT=20 BORDER=1 VSPACE=3 HSPACE=4 ISMAP"
                                " USEMAP=\"#nav\">";
        Fixture f("x[" + tag + "]y");
        f.app.ctx.editor.editTagMode = true;
        ImageDialog dialog(f.app.ctx, f.view());
        // The tag is passed without its leading "<".
        dialog.fillFromTag(tag.substr(1));
        // The undo snapshot is taken when the dialog is filled, and holds the original text.
        QCOMPARE(f.app.undo().text, "x" + tag + "y");
        dialog.show();
        AdvancedImageDialog* video = dialog.advancedDialog();
        QVERIFY(video);
        // fillFromTag creates the Advanced dialog and fills it without showing it.
        QVERIFY(!video->isVisible());
        QCOMPARE(Find<QLineEdit>(video, "Text1")->text(), QString("v.avi"));
        QCOMPARE(Find<QComboBox>(video, "Combo2")->currentText(), QString("5"));
        QCOMPARE(Find<QComboBox>(video, "Combo1")->currentText(), QString("FileOpen"));
        QVERIFY(Find<QCheckBox>(video, "SSCheck1")->isChecked());
        QVERIFY(Find<QCheckBox>(video, "SSCheck2")->isChecked());
        QCOMPARE(Find<QLineEdit>(video, "Text7")->text(), QString("nav"));
        QVERIFY(Find<QCheckBox>(video, "SSCheck3")->isChecked());
        QCOMPARE(Find<QLineEdit>(&dialog, "GraphText")->text(), QString("a.gif"));
        QCOMPARE(Find<QLineEdit>(&dialog, "Text8")->text(), QString("lo.gif"));
        QCOMPARE(Find<QLineEdit>(&dialog, "Alt")->text(), QString("Logo"));
        // ALIGN=Bottom maps back to the list entry that carries the "(Default)" suffix, so the
        // explanation label shows.
        QCOMPARE(Find<QComboBox>(&dialog, "Combo1")->currentText(), QString("Bottom(Default)"));
        QVERIFY(Find<QLabel>(&dialog, "Label12")->isVisible());

        // Changed width; everything else comes back as it was.
        Type(&dialog, "Text1", "99");
        Click(&dialog, "LgraphOK");
        std::string changed = tag;
        // "WIDTH=10" is 8 characters, replaced in place, so every other attribute keeps its text
        // and order.
        changed.replace(changed.find("WIDTH=10"), 8, "WIDTH=99");
        QCOMPARE(f.marked(), "x" + changed + "|y");
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }

    void editImageTagOpensTheDialogModally() {
        Fixture f("[<img src=a.gif align=texttop>]");
        f.app.ctx.editor.editTagMode = true;
        WhenModal([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("LinkGraph"));
            // The lower-case align value is matched to the list entry case-insensitively. The tag
            // written back keeps "texttop" as it was, with ALT placed before ALIGN.
            QCOMPARE(Find<QComboBox>(dialog, "Combo1")->currentText(), QString("Texttop"));
            Type(dialog, "Alt", "A");
            Click(dialog, "LgraphOK");
        });
        EditImageTag(f.app.ctx, f.view(), nullptr, "img src=a.gif align=texttop>");
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\" ALT=\"A\" ALIGN=texttop>|"));
        QVERIFY(!f.app.ctx.editor.editTagMode);
    }

    void useMapNamesItsControlsAndShapes() {
        Fixture f;
        ImageMapDialog dialog(f.app.ctx, f.view());
        dialog.show();
        QCOMPARE(dialog.objectName(), QString("UseMap"));
        QCOMPARE(dialog.windowTitle(), QString("UseMap - Client Side ImageMap"));
        QCOMPARE(Find<QGroupBox>(&dialog, "SSFrame1")->title(), QString("Shape"));
        for (const char* name : {"Command3", "Command2", "Command1", "SSOption1", "SSOption2", "SSOption3"})
            QVERIFY2(dialog.findChild<QAbstractButton*>(name), name);
        QCOMPARE(Find<QComboBox>(&dialog, "Combo2")->itemText(0), QString("_Blank"));
        QCOMPARE(Find<QComboBox>(&dialog, "Combo1")->itemText(0), QString("http://"));
        for (const char* name : {"SSOption1", "SSOption2", "SSOption3"})
            QVERIFY(!Find<QAbstractButton>(&dialog, name)->isChecked());
        // Pairs Text2 to Text7 with Label2 to Label7. A box whose label visibility differs is
        // reported as an error entry, so any mismatch fails the comparisons below.
        auto visibleBoxes = [&]() -> QStringList {
            QStringList out;
            for (int n = 2; n <= 7; ++n) {
                const QByteArray box = "Text" + QByteArray::number(n);
                const QByteArray label = "Label" + QByteArray::number(n);
                if (Find<QLineEdit>(&dialog, box)->isVisible() != Find<QLabel>(&dialog, label)->isVisible())
                    out << "box and label differ: " + QString(box);
                if (Find<QLineEdit>(&dialog, box)->isVisible()) out << Find<QLabel>(&dialog, label)->text();
            }
            return out;
        };
        // No coordinate boxes show until a shape is chosen.
        QCOMPARE(visibleBoxes(), QStringList());
        Click(&dialog, "SSOption3");
        // SSOption3 shows all six boxes, circle shows three and rectangle shows four.
        QCOMPARE(visibleBoxes().size(), 6);
        Click(&dialog, "SSOption1");
        QCOMPARE(visibleBoxes(), (QStringList{"Circle center X-coordinate:", "Circle center Y-coordinate:",
                                              "Circle radius:"}));
        Click(&dialog, "SSOption2");
        QCOMPARE(visibleBoxes(), (QStringList{"Upper left X-coordinate:", "Upper left Y-coordinate:",
                                              "Lower right X-coordinate:", "Lower right Y-coordinate:"}));
        // The chosen shape is also kept in the shared builder state.
        QCOMPARE(f.app.ctx.builders.imageMapShape, std::string("Rect"));
    }

    // The shape buttons keep their size and share the frame evenly whatever
    // the shape shows and however wide the dialog is.
    void useMapShapeButtonsStayEven() {
        Fixture f;
        ImageMapDialog dialog(f.app.ctx, f.view());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* frame = Find<QGroupBox>(&dialog, "SSFrame1");
        for (const char* shape : {"SSOption1", "SSOption2", "SSOption3"}) {
            Click(&dialog, shape);
            for (int width : {0, 500, 900}) {
                // A width of 0 keeps the shown size; the short wait lets the layout settle before
                // geometry is read.
                if (width) dialog.resize(width, dialog.height());
                QTest::qWait(20);
                QList<QRect> rects;
                for (const char* name : {"SSOption1", "SSOption2", "SSOption3"}) {
                    auto* button = Find<QToolButton>(&dialog, name);
                    QVERIFY2(button->height() >= button->sizeHint().height(), shape);
                    rects << button->geometry();
                }
                // A tolerance of one pixel allows for rounding when the layout divides the space.
                for (const QRect& r : rects) QVERIFY(qAbs(r.width() - rects[0].width()) <= 1);
                // QRect::right() is inclusive, so left minus right is the gap plus one. The gaps
                // are compared with each other, so the offset cancels.
                const int gap1 = rects[1].left() - rects[0].right();
                const int gap2 = rects[2].left() - rects[1].right();
                QVERIFY(qAbs(gap1 - gap2) <= 1);
                // Together they span the frame, margins aside.
                QVERIFY(rects[2].right() - rects[0].left() > frame->contentsRect().width() * 3 / 4);
            }
        }
    }

    // Loop and Start take only what is chosen from their lists: a list entry
    // typed into the box, left with Tab, is not a choice.
    void advancedTypedLoopAndStartAreNotChosen() {
        Fixture g;
        AdvancedImageDialog video(g.app.ctx, nullptr);
        video.show();
        ClickInto(&video, "Text1");
        TypeInFocus("clip.avi");
        ClickInto(&video, "Combo2");
        // Both combos get list entries typed into them and are then left with Tab, so neither
        // counts as a choice.
        TypeInFocus("Infinite Loop");
        Press(Qt::Key_Tab);
        ClickInto(&video, "Combo1");
        TypeInFocus("MouseOver");
        Press(Qt::Key_Tab);
        ClickInto(&video, "Text1");
        // Enter in the video file box accepts the dialog.
        Press(Qt::Key_Return);
        QCOMPARE(video.result(), int(QDialog::Accepted));
        QCOMPARE(video.fields().loop, std::string());
        QCOMPARE(video.fields().start, std::string());
    }

    void useMapInsertsAreasThenDone() {
        Fixture f("<BODY>|</BODY>");
        ImageMapDialog dialog(f.app.ctx, f.view());
        dialog.show();
        Type(&dialog, "Text1", "nav");
        Type(&dialog, "Combo1", "a.htm");
        Click(&dialog, "SSOption1");
        Type(&dialog, "Text2", "10");
        Type(&dialog, "Text3", "20");
        Type(&dialog, "Text4", "5");
        // Command3 inserts one area, clears the coordinate boxes and leaves the dialog open.
        Click(&dialog, "Command3");
        QVERIFY(dialog.isVisible());
        QCOMPARE(Find<QLineEdit>(&dialog, "Text2")->text(), QString());
        Click(&dialog, "SSOption2");
        Type(&dialog, "Text2", "0");
        Type(&dialog, "Text3", "0");
        Type(&dialog, "Text4", "9");
        Type(&dialog, "Text5", "9");
        Type(&dialog, "Combo2", "_Top");
        ClickInto(&dialog, "Text5");
        Press(Qt::Key_Return);  // Enter inserts too
        Click(&dialog, "Command2");
        QVERIFY(!dialog.isVisible());
        // The first area also writes the MAP header. A circle's COORDS read "x,y r" and a
        // rectangle's "x1,y1 x2,y2". TARGET appears only where Combo2 was set, and Command2 writes
        // </MAP> and closes. Every line ends in \r\n.
        QCOMPARE(f.marked(), std::string("<BODY><MAP NAME=\"nav\">\r\n"
                                         "<AREA SHAPE=Circle COORDS=\"10,20 5\" HREF=\"a.htm\">\r\n"
                                         "<AREA SHAPE=Rect COORDS=\"0,0 9,9\" HREF=\"a.htm\" TARGET=\"_Top\">\r\n"
                                         "</MAP>|</BODY>"));
        QVERIFY(f.app.messages.shown.empty());
    }

    void useMapRefusalKeepsItOpen() {
        Fixture f;
        ImageMapDialog dialog(f.app.ctx, f.view());
        dialog.show();
        Type(&dialog, "Combo1", "http://");
        Click(&dialog, "Command3");
        Type(&dialog, "Combo1", "a.htm");
        Click(&dialog, "Command3");
        // The bare scheme is refused first with the URL message. A real URL then meets the empty
        // map name, whose message sends focus to Text1.
        QCOMPARE(f.app.messages.texts(),
                 (std::vector<std::string>{"Enter URL to link image area to.", "Enter a name for your image map."}));
        QCOMPARE(dialog.focusWidget(), Find<QWidget>(&dialog, "Text1"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(f.marked(), std::string("|"));
        // Neither refusal starts the map, so no header is written.
        QVERIFY(!dialog.sequence().mapStarted());
    }

    void commandsAreRegistered() {
        Fixture f("[a.gif]");
        CommandTable table;
        RegisterImageDialogs(table, nullptr);
        QVERIFY(table.has("Graphics"));
        QVERIFY(table.has("mnuUsemap"));
        WhenModal([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("LinkGraph"));
            Click(dialog, "LgraphOK");
        });
        // Graphics picks up the selected a.gif, as in the direct tests, and is run here with a
        // null view argument.
        table.run("Graphics", f.app.ctx, nullptr);
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\">|"));
        WhenModal([](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QString("UseMap"));
            Click(dialog, "Command2");
        });
        table.run("mnuUsemap", f.app.ctx, &f.view());
        // With no area inserted, Done after Command2 still writes the closing </MAP> after the
        // earlier image.
        QCOMPARE(f.marked(), std::string("<IMG SRC=\"a.gif\"></MAP>|"));
    }
};

QTEST_MAIN(ImageDialogsTest)
#include "image_dialogs_test.moc"
