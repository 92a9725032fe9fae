#include "app/wayland_buffers.h"

#include <QByteArray>

#include <wayland-client.h>

#include <cstring>

namespace {

constexpr char decorationManager[] = "zxdg_decoration_manager_v1";
constexpr char disableDecorations[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";

void noteDecorationGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    if (std::strcmp(interface, decorationManager) == 0)
        *static_cast<bool*>(data) = true;
}

void ignoreRemovedGlobal(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener decorationListener = {noteDecorationGlobal, ignoreRemovedGlobal};

// Qt takes Wayland when asked by name and, when nothing is asked, in a
// Wayland session.
bool mayUseWayland()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty())
        return asked.contains("wayland");
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Whether the compositor the environment names offers server-side window
// decorations; false when there is none to reach.
bool compositorDecorates()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool decorates = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &decorationListener, &decorates);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return decorates;
}

} // namespace

void PreferSharedMemoryOnWayland()
{
    if (qEnvironmentVariableIsSet(disableDecorations) || !mayUseWayland())
        return;
    if (compositorDecorates())
        qputenv(disableDecorations, "1");
}
