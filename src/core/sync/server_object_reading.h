#pragma once

#include "core/files/ical_pieces.h"

#include <QByteArray>
#include <QString>

// A server's calendar object read as the synchronisation reads it: one to
// one, as the import reads a file. A VEVENT without a UID is known by an
// identity made from the object's href (by HrefKey, however the server
// spells it), the same each time the object is read, so that its next
// version replaces it here; a second one in the object counts on from it.
// Changed here, it goes back to that href with this identity as its UID
// (server_object_patch.h).
ReadPiece ReadServerObject(const QByteArray& object, const QString& href);

// The identity of the object's `before`-th VEVENT without a UID.
QString UidlessEventUid(const QString& href, int before = 0);
