#pragma once
// The registry of the original platform, kept in QSettings under the organisation
// "KelvaneQuillmark". A key path such as "software\KelvaneQuillmark" becomes a group
// of the settings file; values are strings. Every failure is swallowed.
#include <string>

enum TRegRootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// The string value, or the empty text when the key or the value is missing or the
// settings cannot be read. Nothing is created.
std::string RegReadString(TRegRootKey rootKey, const std::string& keyPath, const std::string& valueName);
// Writes the value, creating the key when missing; false when it could not be written.
bool RegWriteString(TRegRootKey rootKey, const std::string& keyPath, const std::string& valueName,
                    const std::string& text);
