#pragma once

#include <QString>

// The registry 類別_記錄: every category word ever used for a catalogue line, once each, in the
// order of first use, one quoted field a line. Lines are only appended.

inline const QString kRegistryFile = QStringLiteral("類別_記錄");

enum class Registration {
    AlreadyListed, // the file holds the word exactly; it was left byte for byte as it was
    Added,         // the word was appended on a line of its own
    Failed,        // the file could not be read or written, or the word cannot be stored
};

Registration registerCategoryWord(const QString& registryPath, const QString& word);
