#pragma once

#include <QMainWindow>

// One of the three working windows: a top-level window of its own that
// restores its place and size from its placement key when first shown, stores
// them when closed, and frees itself on closing.
class WorkingWindow : public QMainWindow {
    Q_OBJECT
public:
    WorkingWindow(const QString& placementKey, const QSize& clientSize, QWidget* parent = nullptr);

protected:
    // Keeps the window above the windows that are not themselves on top, or
    // takes it out of that layer; its place and size stay.
    void setStaysOnTop(bool on);

    // Runs once, on the first show, after the placement is restored.
    virtual void FormShow() {}
    // Runs when the window closes, before the placement is stored.
    virtual void FormClose() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString placementKey;
    bool shown = false;
};
