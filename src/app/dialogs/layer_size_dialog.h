// What the two dialogs of layer production share: a material's name, and the size that its layers are to have.
#pragma once

#include <QSize>

#include "app/dialogs/dialog.h"

class QLabel;
class QSpinBox;

class LayerSizeDialog : public Dialog {
public:
    // Refuses a size that no layer can have.
    void accept() override;

protected:
    LayerSizeDialog(const QString& title, const QString& materialName);

    // Each is to be placed once in the dialog's body.
    QLayout* MaterialRow() const;
    QLayout* SizeRow() const;

    QSize TypedSize() const;
    void ShowSize(QSize size);
    void FocusSize();
    void EnableSize(bool enabled);
    // What the typed size stands for.
    virtual QSize LayerSize() const { return TypedSize(); }

private:
    QLabel* material_;
    QSpinBox* width_;
    QSpinBox* height_;
};
