#pragma once

// Under Wayland, Qt 6.4 sets up its EGL integration (and with it the system's
// OpenGL driver, ~11 MiB of private memory) at the first window only to ask
// whether the window may draw its own title bars, although Chronella's
// windows draw into shared memory, and shared-memory windows draw title bars
// well. This module (chronella_wayland_egl, loaded before the application
// object by PreferSharedMemoryOnWayland) gives Qt an integration of its own
// instead: Qt's EGL integration itself, set up only when a window or context
// first asks for OpenGL; until then it grants the title bars and loads
// nothing.
//
// Chooses it for the application object still to come (through
// QT_WAYLAND_CLIENT_BUFFER_INTEGRATION, which Qt reads at the first window and
// which is then cleared, so that programs started from Chronella choose for
// themselves). False, choosing nothing, when the running Qt is not the one
// the module was built against: it derives from Qt's private classes.
extern "C" bool ChronellaChooseEglOnDemand();
using ChooseEglOnDemandFunction = bool (*)();
