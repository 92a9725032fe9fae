#pragma once

#include <QString>

// Reads the value "name" of the key root + subpath; a missing key or value
// gives the empty text. Never raises.
QString ReadStoreString(const QString& root, const QString& subpath, const QString& name);

// Writes the value, creating missing keys; the empty text deletes the value.
// True when the write is durable.
bool WriteStoreString(const QString& root, const QString& subpath, const QString& name,
                      const QString& text);

// Removes a user-scope key that holds neither values nor subkeys.
void DeleteKeyIfEmpty(const QString& fullPath);

// Shorthands for values below the settings root.
QString ReadSetting(const QString& subpath, const QString& name);
bool WriteSetting(const QString& subpath, const QString& name, const QString& text);
