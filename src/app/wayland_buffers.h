#pragma once

// Under Wayland, Qt 6.4 loads its EGL integration (and with it the system's
// OpenGL driver, ~11 MiB of private memory) at the first window only to ask
// whether it may draw title bars itself, although Chronella's windows draw
// into shared memory. Before the application object exists, this looks at
// the compositor and
// - where it draws the title bars (KDE, sway and others that offer
//   server-side decorations), tells Qt not to ask;
// - unless it is a Qt compositor that chooses its clients' buffers, gives Qt
//   an EGL integration that is set up only when something asks for OpenGL
//   and meanwhile grants the title bars (src/wayland/egl_on_demand.h): so
//   under GNOME and weston, which leave title bars to the program, they are
//   drawn without the driver.
// A choice in the environment holds.
void PreferSharedMemoryOnWayland();
