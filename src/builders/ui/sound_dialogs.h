/*
 * Declares the Background Sound and Embedded Object dialogs, both derived from
 * MultimediaDialogBase and each building one element from its inputs. Each hands its entries out
 * as a fields struct, SoundFields or EmbedFields, through fields(), and keeps private ok() and
 * browse() handlers beside one member per input widget; the sound dialog also holds the loop
 * entry's text in loopValue_.
 */
#pragma once
#include <string>

#include "builders/multimedia_builders.h"
#include "builders/ui/multimedia_dialog_base.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace quillane {

class EditableComboBox;

// Background Sound (BGSound): one BGSOUND element replacing the selection.
class BackgroundSoundDialog : public MultimediaDialogBase {
    Q_OBJECT

public:
    BackgroundSoundDialog(AppContext& ctx, DocumentView& view, QWidget* parent = nullptr);
    SoundFields fields() const;

private:
    void ok();
    void browse();

    QLineEdit* src_;
    EditableComboBox* loop_;
    std::string loopValue_;
};

// Embedded Object (EMBEDITEM): one EMBED element replacing the selection.
class EmbedDialog : public MultimediaDialogBase {
    Q_OBJECT

public:
    EmbedDialog(AppContext& ctx, DocumentView& view, QWidget* parent = nullptr);
    EmbedFields fields() const;

private:
    void ok();
    void browse();

    QLineEdit* src_;
    QLineEdit* alt_;
    QLineEdit* width_;
    QLineEdit* height_;
    QComboBox* controls_;
    QComboBox* align_;
    QCheckBox* autostart_;
    QCheckBox* loop_;
};

}  // namespace quillane
