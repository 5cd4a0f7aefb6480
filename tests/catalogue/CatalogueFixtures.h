/*
 * Supplies the catalogue tests with CP950 decoding and a sample catalogue of 13-field lines that
 * mixes equipment with other kinds.
 */
#pragma once

#include "Cp950.h"
#include "Cp950Lines.h"
#include "TextFile.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

inline QString fromBytes(const QByteArray& bytes) { return fromCp950(bytes); }

// A mixed catalogue: premises (bare numbers), tools, lighting, raw materials and goods.
inline QStringList mixedCatalogue()
{
    // Tests pick lines by position: tools are 1 and 5, lighting 2, 4 and 7, and the rest belong to
    // no equipment category. Reordering or adding lines breaks the expected counts, running sums
    // and rewritten files.
    return {
        QStringLiteral("\"房租\",\"店面\",30000,1,2,3,\"台北市\",\"02-1234\",\"0912\",\"\",\"\",\"\",\"備註\""),
        QStringLiteral("\"工具用品\",\"電鑽\",1500,1,1500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\"照明設備\",\"吸頂燈\",1200,4,4800,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"LED\""),
        QStringLiteral("\"製造材料\",\"麵粉\",\"50\",\"10\",500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\"照明設備\",\"招牌燈\",2500,1,2500,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
        QStringLiteral("\"工具用品\",\"梯子\",800,2,1600,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"鋁製\""),
        QStringLiteral("\"出售商品\",\"汽水\",\"15\",\"24\",\"25\",360,240,\"\",\"\",\"\",\"\",\"\",\"冰\""),
        QStringLiteral("\"照明設備\",\"檯燈\",650,2,1300,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\""),
    };
}
