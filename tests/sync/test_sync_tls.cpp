// A calendar server whose certificate this machine does not trust: the
// synchronisation refuses it with the reason, and sends no password.
#include "support/test_support.h"
#include "sync/sync_session.h"

#include <QProcess>
#include <QSignalSpy>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QTest>

// A real TLS server runs in the test's own process, so client and server share one event loop, and
// waiting for the session also lets the server answer.
class TestSyncTls : public QObject {
    Q_OBJECT

private slots:
    void anUntrustedCertificateIsRefused()
    {
        QTemporaryDir folder;
        const QString key = folder.filePath("key.pem"), certificate = folder.filePath("cert.pem");
        QProcess openssl;
        // The certificate signs itself, so no root the machine holds vouches for it. With -nodes
        // the key file is written unencrypted and loads below without a passphrase.
        openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                  "/CN=127.0.0.1", "-keyout", key, "-out", certificate});
        QVERIFY(openssl.waitForFinished(30000));
        QCOMPARE(openssl.exitCode(), 0);

        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        QFile keyFile(key), certificateFile(certificate);
        QVERIFY(keyFile.open(QIODevice::ReadOnly) && certificateFile.open(QIODevice::ReadOnly));
        tls.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa));
        tls.setLocalCertificate(QSslCertificate(&certificateFile));
        QSslServer server;
        server.setSslConfiguration(tls);
        QVERIFY(server.listen(QHostAddress::LocalHost));
        QByteArray received; // whatever reaches the server after the handshake
        connect(&server, &QSslServer::pendingConnectionAvailable, this, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [&received, socket] { received += socket->readAll(); });
        });

        TestHome home;
        SyncSettings settings;
        // listen was given no port, so the system picks one and the address can be built only
        // afterwards.
        settings.url = QString("https://127.0.0.1:%1/alice/calendar/").arg(server.serverPort());
        settings.user = "alice";
        SyncSession session(settings, "secret");
        // The spy is attached before start, so even an early finished would be counted.
        QSignalSpy finished(&session, &SyncSession::finished);
        session.start();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.first().at(0).value<SyncFailure>(), SyncFailure::Insecure);
        const QString reason = finished.first().at(1).toString();
        QVERIFY2(reason.contains("refused as unsafe") && reason.contains("self-signed", Qt::CaseInsensitive),
                 qPrintable(reason));
        // The header's name is looked for, not the word "secret": Basic authentication sends the
        // password in base64, so the plain word would be missing even if it had been sent.
        QVERIFY(!received.contains("Authorization"));
    }
};

QTEST_GUILESS_MAIN(TestSyncTls)
#include "test_sync_tls.moc"
