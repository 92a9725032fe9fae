#pragma once

// Three classes of Qt 6.4.2's Wayland client (QtWaylandClient and its EGL
// integration library), which Debian installs without their headers. They
// are declared here as that release declares them: every virtual function in
// its order and every data member, so that what derives from them has the
// libraries' layout; the non-virtual functions Chronella never calls are left
// out. They hold only for Qt 6.4.2: the build compiles this folder only
// against it, and EglOnDemand is used only while it is the Qt that runs.

#include <QObject>

class QWindow;
class QPlatformOpenGLContext;
class QSurfaceFormat;

namespace QtWaylandClient {

class QWaylandWindow;
class QWaylandDisplay;

// How windows get their buffers beyond shared memory (OpenGL, mostly).
class QWaylandClientBufferIntegration {
public:
    QWaylandClientBufferIntegration();
    virtual ~QWaylandClientBufferIntegration();

    virtual void initialize(QWaylandDisplay* display) = 0;

    virtual bool isValid() const { return true; }

    virtual bool supportsThreadedOpenGL() const { return false; }
    virtual bool supportsWindowDecoration() const { return false; }

    virtual QWaylandWindow* createEglWindow(QWindow* window) = 0;
    virtual QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& glFormat,
                                                                QPlatformOpenGLContext* share) const = 0;

    enum NativeResource { EglDisplay, EglConfig, EglContext };
    virtual void* nativeResource(NativeResource) { return nullptr; }
    virtual void* nativeResourceForContext(NativeResource, QPlatformOpenGLContext*) { return nullptr; }
};

// The "wayland-egl" integration, which Qt chooses by default.
class QWaylandEglClientBufferIntegration : public QWaylandClientBufferIntegration {
public:
    QWaylandEglClientBufferIntegration();
    ~QWaylandEglClientBufferIntegration() override;

    void initialize(QWaylandDisplay* display) override;
    bool isValid() const override;
    bool supportsThreadedOpenGL() const override;
    bool supportsWindowDecoration() const override;

    QWaylandWindow* createEglWindow(QWindow* window) override;
    QPlatformOpenGLContext* createPlatformOpenGLContext(const QSurfaceFormat& glFormat,
                                                        QPlatformOpenGLContext* share) const override;

    void* nativeResource(NativeResource resource) override;
    void* nativeResourceForContext(NativeResource resource, QPlatformOpenGLContext* context) override;

private:
    QWaylandDisplay* m_display;
    void* m_eglDisplay; // an EGLDisplay
    bool m_supportsThreading;
};

// What Qt's factory loads an integration from, chosen by the key in the
// plugin's metadata.
class QWaylandClientBufferIntegrationPlugin : public QObject {
    Q_OBJECT
public:
    explicit QWaylandClientBufferIntegrationPlugin(QObject* parent = nullptr);
    ~QWaylandClientBufferIntegrationPlugin() override;

    virtual QWaylandClientBufferIntegration* create(const QString& key, const QStringList& paramList) = 0;
};

} // namespace QtWaylandClient

#define QWaylandClientBufferIntegrationFactoryInterface_iid \
    "org.qt-project.Qt.WaylandClient.QWaylandClientBufferIntegrationFactoryInterface.5.3"
