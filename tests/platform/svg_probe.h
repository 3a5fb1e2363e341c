#pragma once

#include <QByteArray>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qv::test {

// What an SVG drawing holds, as far as tests of vector output look.
struct SvgContent {
    std::multiset<std::string> Texts;
    std::set<std::string> Fills;   // of shapes and texts alike
    bool Raster = false;           // an embedded image
};

// Fails the test when the SVG does not parse.
inline SvgContent ReadSvg(const QByteArray& svg)
{
    QXmlStreamReader xml(svg);
    SvgContent content;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString fill = xml.attributes().value("fill").toString();
        if (!fill.isEmpty() && fill != "none")
            content.Fills.insert(fill.toStdString());
        if (xml.name() == u"image")
            content.Raster = true;
        if (xml.name() == u"text")
            content.Texts.insert(xml.readElementText().toStdString());
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return content;
}

}  // namespace qv::test
