#pragma once

#include <QString>

#include <ostream>

// Texts in GoogleTest's failure reports as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
