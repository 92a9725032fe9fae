#include "app/wayland_buffers.h"

#include "ui/platform/program_module.h"
#include "wayland/egl_on_demand.h"

#include <QByteArray>

#include <wayland-client.h>

#include <cstring>

namespace {

constexpr char disableDecorations[] = "QT_WAYLAND_DISABLE_WINDOWDECORATION";
constexpr char bufferIntegration[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

// What the compositor offers that decides how Qt draws.
struct Compositor {
    bool reached = false;
    // Server-side window decorations (zxdg_decoration_manager_v1).
    bool decorates = false;
    // A Qt compositor's own choice of buffers for its clients.
    bool choosesBuffers = false;
};

void noteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    auto* compositor = static_cast<Compositor*>(data);
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        compositor->decorates = true;
    else if (std::strcmp(interface, "qt_hardware_integration") == 0)
        compositor->choosesBuffers = true;
}

void ignoreRemovedGlobal(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener globalsListener = {noteGlobal, ignoreRemovedGlobal};

// Qt takes Wayland when asked by name and, when nothing is asked, in a
// Wayland session.
bool mayUseWayland()
{
    const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    if (!asked.isEmpty())
        return asked.contains("wayland");
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// The compositor the environment names; not reached when there is none.
Compositor lookAtCompositor()
{
    Compositor compositor;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return compositor;
    compositor.reached = true;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &globalsListener, &compositor);
    wl_display_roundtrip(display);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return compositor;
}

// OpenGL only when asked for (src/wayland/egl_on_demand.h), where the module
// was built and fits the running Qt.
void chooseEglOnDemand()
{
    const auto choose = reinterpret_cast<ChooseEglOnDemandFunction>(
        ResolveModuleFunction(QStringLiteral("libchronella_wayland_egl.so"), "ChronellaChooseEglOnDemand", nullptr));
    if (choose)
        choose();
}

} // namespace

void PreferSharedMemoryOnWayland()
{
    if (!mayUseWayland())
        return;
    const Compositor compositor = lookAtCompositor();
    if (!compositor.reached)
        return;
    if (compositor.decorates && !qEnvironmentVariableIsSet(disableDecorations))
        qputenv(disableDecorations, "1");
    if (!compositor.choosesBuffers && !qEnvironmentVariableIsSet(bufferIntegration))
        chooseEglOnDemand();
}
