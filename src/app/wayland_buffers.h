#pragma once

// Under Wayland, Qt 6.4 loads its EGL integration (and with it the system's
// OpenGL driver, ~11 MiB of private memory) at the first window only to ask
// whether it may draw title bars itself, although Chronella's windows draw
// into shared memory. Where the compositor draws the title bars (KDE, sway and
// others that offer server-side decorations) that question is moot: this
// tells Qt not to ask, so the driver is loaded only if something asks for
// OpenGL. Where the compositor leaves title bars to the program (GNOME,
// weston) Qt 6.4 draws them only with the integration loaded, so it stays.
// Call before the application object; a choice in the environment holds.
void PreferSharedMemoryOnWayland();
