#pragma once

#include <QDialog>

// A dialog-like window made for one use: FormShow runs on its first showing;
// however it is closed (button, Escape, the window's close box), FormClose
// runs once and the window frees itself.
class FormDialog : public QDialog {
    Q_OBJECT
public:
    explicit FormDialog(QWidget* parent = nullptr);
    void done(int result) override;

protected:
    virtual void FormShow() {}
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;

private:
    bool shown = false;
    bool closing = false;
};
