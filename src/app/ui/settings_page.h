#pragma once
#include <QWidget>

#include "app/settings/settings_store.h"

class QCheckBox;
class QFrame;
class QLineEdit;
class QPushButton;

namespace quillane {

struct AppContext;
class EditableComboBox;

// The "Settings" page of the Preferences dialog: folders, editor font,
// external programs and switches, with its browse buttons.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    SettingsPage(AppContext& ctx, QWidget* dialog, QWidget* parent);

    void setFields(const SettingsPageFields& fields);
    // The page's boxes; hideRarelyUsed is the Menu System page's.
    SettingsPageFields fields() const;

    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

private:
    // "Colored Tags" shows the boxes that only matter with colours.
    void showColourOptions(bool shown);

    AppContext& ctx_;
    QLineEdit* workingDirectory_;
    QLineEdit* imageDirectory_;
    EditableComboBox* fontName_;
    QLineEdit* fontSize_;
    QLineEdit* browser_;
    QLineEdit* browser2_;
    QLineEdit* imageMapper_;
    QLineEdit* ftpClient_;
    QLineEdit* printerProgram_;
    QCheckBox* tipOfTheDay_;
    QCheckBox* colorTags_;
    QFrame* colourOptions_;
    QCheckBox* quoteColorTags_;
    QCheckBox* tableColorTags_;
    QCheckBox* liveColorTags_;
    QCheckBox* wordWrap_;
    QCheckBox* beginnerTableWizard_;
    QCheckBox* recovery_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* help_;
};

}  // namespace quillane
