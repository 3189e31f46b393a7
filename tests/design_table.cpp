// Prints, as JSON, the values the product fixes that the tests in Python
// and the check of the prose read: the window's design table
// (form1_design.h), where every sweep starts and the longest text a box
// holds. They take them from here, never from a copy of their own.
#include "form1_design.h"
#include "sweep_rule.h"
#include "toolkit/outside_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace {

namespace design = form1_design;

QJsonArray twips(const TwipsRect& r) { return { r.left, r.top, r.width, r.height }; }

QJsonObject control(const TwipsRect& r) { return { { "twips", twips(r) } }; }

QJsonObject control(const design::Captioned& c)
{
    return { { "twips", twips(c.twips) }, { "caption", c.caption.toString() } };
}

// Each control by its name in the window, in twips of its container.
QJsonObject controls()
{
    QJsonObject all {
        { "Barre(0)", control(design::outline) },
        { "BarrePourCent", control(design::percentage) },
        { "Depart(0)", control(design::depart[0]) },
        { "Depart(1)", control(design::depart[1]) },
        { "Valeur", control(design::valeur) },
        { "GoJallvo", control(design::goJallvo) },
        { "PasEnMs", control(design::pasEnMs) },
        { "VisuErreur", control(design::visuErreur) },
        { "Slider1", control(design::slider1) },
        { "MinMaxFrame", control(design::minMaxFrame) },
        { "MinMax(0)", control(design::minMax[0]) },
        { "MinMax(1)", control(design::minMax[1]) },
        { "MinMaxGO", control(design::minMaxGO) },
        { "Frame1", control(design::frame1) },
        { "Picture1", control(design::picture1) },
    };
    for (int i = 0; i < design::couleurCount; ++i)
        all.insert(QStringLiteral("Couleur(%1)").arg(i),
            QJsonObject {
                { "twips", twips(design::couleurOption(i)) }, { "caption", design::couleurs[i].caption.toString() } });
    return all;
}

QJsonArray couleurs()
{
    QJsonArray all;
    for (const design::Couleur& option : design::couleurs)
        all.append(QJsonObject { { "caption", option.caption.toString() }, { "fill", option.fill.name() } });
    return all;
}

} // namespace

int main()
{
    const QJsonObject table {
        { "caption", design::windowCaption.toString() },
        { "clientArea", twips(design::clientArea) },
        { "windowGrey", design::windowGrey.name() },
        { "messageRed", design::messageRed.name() },
        { "controls", controls() },
        { "couleurs", couleurs() },
        { "slider1",
            QJsonObject { { "minimum", design::slider1Range.minimum },
                { "maximum", design::slider1Range.maximum },
                { "smallChange", design::slider1Range.smallChange },
                { "largeChange", design::slider1Range.largeChange } } },
        { "timer1Interval", design::timer1Interval },
        { "startValeurMin", design::startValeurMin },
        { "startValeurMax", design::startValeurMax },
        { "startPeriod", design::startPeriod },
        { "sweepStart", gauge::sweepStart },
        { "longestText", qint64(outside_text::longest) },
    };
    std::fputs(QJsonDocument(table).toJson().constData(), stdout);
    return 0;
}
