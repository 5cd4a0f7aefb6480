#pragma once

#include <QString>

// The catalogue file shared by the premises, equipment, materials and goods entries: lines of
// 13 fields whose first is the kind's word, and the temporary name a rewrite goes through.
inline constexpr int kCatalogueFields = 13;
inline QString catalogueFileName() { return QStringLiteral("成本_資料"); }
inline QString catalogueTempFileName() { return QStringLiteral("成本資料"); }
