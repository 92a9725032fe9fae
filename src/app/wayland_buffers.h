#pragma once

// Under Wayland, Qt 6.4 loads its EGL integration (and with it the system's
// OpenGL driver, ~11 MiB of private memory) at the first window only to ask
// whether it may draw title bars itself, although Chronella's windows draw
// into shared memory. Before the application object exists, this looks at
// the compositor and
// - where it draws the title bars (KDE, sway and others that offer
//   server-side decorations), tells Qt not to ask;
// - elsewhere too (GNOME, weston, which leave title bars to the program),
//   gives Qt an EGL integration that is set up only when something asks for
//   OpenGL and grants the title bars without it (src/wayland/egl_on_demand.h),
//   unless a Qt compositor chooses the buffers itself.
// A choice in the environment holds.
void PreferSharedMemoryOnWayland();
