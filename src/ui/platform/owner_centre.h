#pragma once

class QWidget;

// Places a window about to be shown over the middle of its owner's window, or
// of the screen when it has no owner showing (opened from the tray), kept on
// the screen either way.
void CentreOnOwner(QWidget* window);
