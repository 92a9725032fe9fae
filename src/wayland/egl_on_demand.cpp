#include "wayland/egl_on_demand.h"

#include "wayland/qt_wayland_client_6_4.h"

#include <QtPlugin>

#include <atomic>
#include <mutex>

using QtWaylandClient::QWaylandClientBufferIntegration;
using QtWaylandClient::QWaylandDisplay;
using QtWaylandClient::QWaylandEglClientBufferIntegration;
using QtWaylandClient::QWaylandWindow;

namespace {

// The key egl_on_demand.json gives the plugin, and where Qt looks for it.
constexpr char key[] = "chronella-egl-on-demand";
constexpr char choice[] = "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION";

// Qt's EGL integration, set up on the first call that needs OpenGL. Qt may
// ask from a rendering thread too, hence the once-flag.
class EglOnDemand final : public QWaylandEglClientBufferIntegration {
    using Egl = QWaylandEglClientBufferIntegration;

public:
    void initialize(QWaylandDisplay* display) override { m_waylandDisplay = display; }

    // Until something asks for OpenGL it is taken to work, as Qt takes an
    // integration before trying it; once set up, it says.
    bool isValid() const override { return !m_started.load(std::memory_order_acquire) || Egl::isValid(); }

    // Shared-memory windows draw their title bars themselves, OpenGL ones
    // through Qt's EGL integration as always.
    bool supportsWindowDecoration() const override { return true; }

    bool supportsThreadedOpenGL() const override { return started() && Egl::supportsThreadedOpenGL(); }
    // Null if EGL does not work here: the window is not made, as any OpenGL
    // window where the system has no OpenGL.
    QWaylandWindow* createEglWindow(QWindow* window) override
    {
        return started() ? Egl::createEglWindow(window) : nullptr;
    }
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& format,
                                                        QPlatformOpenGLContext* share) const override
    {
        return started() ? Egl::createPlatformOpenGLContext(format, share) : nullptr;
    }
    void* nativeResource(NativeResource resource) override
    {
        return started() ? Egl::nativeResource(resource) : nullptr;
    }
    void* nativeResourceForContext(NativeResource resource, QPlatformOpenGLContext* context) override
    {
        return started() ? Egl::nativeResourceForContext(resource, context) : nullptr;
    }

private:
    // Sets up EGL the first time; whether it works.
    bool started() const
    {
        std::call_once(m_start, [this] {
            const_cast<EglOnDemand*>(this)->Egl::initialize(m_waylandDisplay);
            m_started.store(true, std::memory_order_release);
        });
        return Egl::isValid();
    }

    QWaylandDisplay* m_waylandDisplay = nullptr;
    mutable std::once_flag m_start;
    mutable std::atomic<bool> m_started = false;
};

} // namespace

class EglOnDemandPlugin : public QtWaylandClient::QWaylandClientBufferIntegrationPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3"
                      FILE "egl_on_demand.json")

public:
    QWaylandClientBufferIntegration* create(const QString&, const QStringList&) override
    {
        // Qt has read the choice; it is not passed on.
        qunsetenv(choice);
        return new EglOnDemand;
    }
};

// Defined by moc below, as a static plugin (QT_STATICPLUGIN).
extern const QStaticPlugin qt_static_plugin_EglOnDemandPlugin();

extern "C" Q_DECL_EXPORT bool ChronellaChooseEglOnDemand()
{
    if (qstrcmp(qVersion(), QT_VERSION_STR) != 0)
        return false;
    qRegisterStaticPluginFunction(qt_static_plugin_EglOnDemandPlugin());
    qputenv(choice, key);
    return true;
}

#include "egl_on_demand.moc"
