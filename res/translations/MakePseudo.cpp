// Writes the pseudo-language en_XA: reads a .ts file that lupdate made from
// the sources and writes one whose translation of every text is that text
// accented, longer by about 40 % and in brackets. Placeholders (%1) and line
// breaks stay, each line is lengthened on its own.
#include <QFile>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>
#include <cstdio>

namespace {

QString Accented(const QString& line) {
    static const QHash<QChar, QChar> accents = [] {
        const QString plain = QStringLiteral("aceinosuyzACEINOSUYZ");
        const QString marked = QStringLiteral("áçéîñöšûýžÅÇÉÎÑÖŠÛÝŽ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i) map.insert(plain[i], marked[i]);
        return map;
    }();
    QString out;
    for (qsizetype i = 0; i < line.size(); ++i) {
        // A placeholder stays as it is.
        if (line[i] == QLatin1Char('%') && i + 1 < line.size() && line[i + 1].isDigit()) {
            out += line[i];
            out += line[++i];
            continue;
        }
        out += accents.value(line[i], line[i]);
    }
    return out;
}

QString Pseudo(const QString& source) {
    QStringList lines = source.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.trimmed().isEmpty()) continue;
        // The brackets and a filler of the line's own letters, so that the
        // added width is what 40 % more of such text takes.
        const QString accented = Accented(line);
        const qsizetype extra = std::max<qsizetype>(1, (line.size() * 4 + 5) / 10 - 2);
        QString filler = QStringLiteral(" ");
        for (qsizetype i = 0; filler.size() < extra; ++i) {
            const QChar ch = accented[i % accented.size()];
            if (ch.isLetter()) filler += ch;
            if (i > 4 * accented.size()) break;  // a line without letters
        }
        line = QStringLiteral("[") + accented + filler + QStringLiteral("]");
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brevin-pseudo-ts FOUND.ts PSEUDO.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "brevin-pseudo-ts: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en_XA"));
    writer.writeAttribute(QStringLiteral("sourcelanguage"), QStringLiteral("en"));
    QString source, comment;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("context")) {
                writer.writeStartElement(QStringLiteral("context"));
            } else if (name == QLatin1String("name")) {
                writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
            } else if (name == QLatin1String("source")) {
                source = reader.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = reader.readElementText();
            }
        } else if (reader.isEndElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("context")) {
                writer.writeEndElement();
            } else if (name == QLatin1String("message")) {
                writer.writeStartElement(QStringLiteral("message"));
                writer.writeTextElement(QStringLiteral("source"), source);
                if (!comment.isEmpty()) writer.writeTextElement(QStringLiteral("comment"), comment);
                writer.writeTextElement(QStringLiteral("translation"), Pseudo(source));
                writer.writeEndElement();
            }
        }
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "brevin-pseudo-ts: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
