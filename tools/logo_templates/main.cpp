// Draws the crest templates a first start copies into the player's
// "logo_templates": nine for clubs and two for leagues, each as a shape layer
// ("_A") and an emblem layer ("_B"), from which the game draws a crest in a
// club's colours for every club made during a game (a fictional league, an
// expansion, a historical start, the league editor).
// Run from the repository root: "cmake --build build --target logo_templates".
#include "tools/world/ClubLogos.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = QStringLiteral("default_data/logo_templates/");
    QDir().mkpath(folder);
    // Crest designs of the shipped world (shape = design % 4, emblem = design
    // / 4): every shape and every emblem appears.
    const int designs[] = {0, 5, 10, 15, 16, 21, 2, 7, 12};
    int written = 0;
    const auto save = [&](const QString& stem, int design, bool league)
    {
        QImage shape, emblem;
        DrawLogoTemplateLayers(design, league, 150, shape, emblem);
        if (shape.save(folder + stem + QStringLiteral("_A.png")) &&
            emblem.save(folder + stem + QStringLiteral("_B.png")))
            written += 2;
        else
            std::fprintf(stderr, "Could not write %s\n", qPrintable(stem));
    };
    for (int i = 0; i < 9; ++i)
        save(QStringLiteral("team_logo_000%1").arg(i + 1), designs[i], false);
    for (int i = 0; i < 2; ++i)
        save(QStringLiteral("league_logo_000%1").arg(i + 1), i, true);
    std::printf("%d crest template layers in %s\n", written, qPrintable(folder));
    return written == 22 ? 0 : 1;
}
