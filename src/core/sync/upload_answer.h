#pragma once

#include <QByteArray>
#include <QString>

// What a calendar server's answer to an upload (PUT or DELETE) says of the
// one resource. A server may answer 207 Multi-Status and refuse inside it
// (xandikos does, with 412 valid-calendar-data, for data it cannot read):
// each status inside counts, not the 207's own.
struct UploadAnswer {
    enum class Outcome {
        Stored,   // kept there; etag is its version, empty when the server gave none
        Conflict, // If-Match or If-None-Match failed: the server's version changed meanwhile
        Refused,  // the server will not keep it; reason says why in the server's words
        Failed,   // an answer that is about the connection or the server, not this upload
    };
    Outcome outcome = Outcome::Failed;
    QString etag;
    QString reason;
};

UploadAnswer ReadUploadAnswer(int status, const QString& etagHeader, const QByteArray& body, bool deletion);
