// Run by test_wayland.sh under a compositor that leaves title bars to the
// program: a window of the program's kind (shared memory) gets a title bar
// without the OpenGL driver loaded, and a window that asks for OpenGL still
// gets it, with its title bar, and draws. Says what failed and ends with 1,
// or ends with 0.
#include "app/wayland_buffers.h"

#include <QFile>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRasterWindow>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

bool openGLDriverLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    static const QRegularExpression driver(QStringLiteral("libEGL_mesa|/dri/|libLLVM|libgbm"));
    return driver.match(QString::fromLocal8Bit(maps.readAll())).hasMatch();
}

bool shown(QWindow& window, const QString& title)
{
    window.setTitle(title);
    window.resize(300, 200);
    window.show();
    return QTest::qWaitForWindowExposed(&window, 10000);
}

int failed(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    PreferSharedMemoryOnWayland();
    QGuiApplication app(argc, argv);

    QRasterWindow plain;
    if (!shown(plain, QStringLiteral("Shared memory")))
        return failed("the shared-memory window was not shown");
    // The title bar is drawn into the window's buffer, above its contents.
    if (plain.frameMargins().top() <= 0)
        return failed("the shared-memory window has no title bar");
    if (openGLDriverLoaded())
        return failed("a shared-memory window loaded the OpenGL driver");

    QWindow drawn;
    drawn.setSurfaceType(QSurface::OpenGLSurface);
    if (!shown(drawn, QStringLiteral("OpenGL")))
        return failed("the OpenGL window was not shown");
    if (drawn.frameMargins().top() <= 0)
        return failed("the OpenGL window has no title bar");
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&drawn))
        return failed("no OpenGL context for the OpenGL window");
    QOpenGLFunctions* gl = context.functions();
    gl->glClearColor(0, 1, 0, 1);
    gl->glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4] = {};
    gl->glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    context.swapBuffers(&drawn);
    if (pixel[0] != 0 || pixel[1] != 255 || pixel[2] != 0)
        return failed("the OpenGL window did not draw");
    if (!openGLDriverLoaded())
        return failed("OpenGL drew without the system's driver: not the driver asked for");
    std::printf("OpenGL: %s\n", reinterpret_cast<const char*>(gl->glGetString(GL_RENDERER)));
    return 0;
}
