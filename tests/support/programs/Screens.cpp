/*
 * Plays the tour's legs and saves a picture of each wanted view. DrawAll checks the names, chooses
 * the views of each leg and gives each leg to Draw, which plays it on a fresh driver and saves
 * from the onlooker's call. MakeContactSheets then reads the saved pictures back from the folder,
 * so it has to run after Draw. The exit code is 1 if a leg failed, the game reported a problem or
 * an exception ended the run.
 */
#include <CLI/CLI.hpp>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <iostream>

#include "support/Tour.h"

namespace {

using support::TourLeg;

/// The views of `leg` that one of `names` means: a view, a scene or the leg itself. No names means all.
std::vector<std::string> Chosen(const TourLeg& leg, const std::vector<std::string>& names) {
    // The views keep the order of the leg, whatever the order of the names; Draw relies on this to
    // know which one comes last.
    std::vector<std::string> views;
    std::ranges::copy_if(leg.Views(), std::back_inserter(views), [&](const std::string& view) {
        return names.empty() || std::ranges::any_of(names, [&](const std::string& name) {
                   return name == view || name == TourLeg::SceneOf(view) || name == leg.Name();
               });
    });
    return views;
}

/// The kind of file that pictures are written as: "png", or "webp" for pictures small enough to be committed.
std::string pictureFormat = "png";

QString PicturePath(const QDir& folder, const std::string& name) {
    return folder.filePath(QString::fromStdString(name + "." + pictureFormat));
}

void Save(const QImage& picture, const QString& path) {
    // For PNG, Qt takes the quality as a trade of size for speed: a high number means light
    // compression and no loss. For WebP it is the quality of the picture itself.
    constexpr int kQuickCompression = 85;
    constexpr int kWebpQuality = 82;
    if (!picture.save(path, nullptr, pictureFormat == "webp" ? kWebpQuality : kQuickCompression))
        throw std::runtime_error("Could not write " + path.toStdString());
    std::cout << path.toStdString() << std::endl;
}

/// A leg that fails leaves a picture of where it stopped, and the other legs are still played.
bool Draw(const TourLeg& leg, const std::vector<std::string>& views, QSize window, const QDir& folder) {
    support::Driver driver({.draw = true, .windowSize = window, .throwsOnProblems = false});
    std::vector<std::string> problems;
    const auto draw = [&](const std::string& view) {
        // The leg passes through views that were not asked for on its way to the wanted ones;
        // those are not saved.
        if (std::ranges::count(views, view) > 0) Save(driver.Picture(), PicturePath(folder, view));
    };
    try {
        // Stops at the last wanted view to save time. `views` must not be empty here; DrawAll
        // skips legs without any.
        leg.Play(driver, draw, views.back());
    } catch (const support::DriverError& error) {
        problems.emplace_back(error.what());
        Save(driver.Picture(), PicturePath(folder, "failed." + leg.Name()));
    }
    // Problems are collected whether or not the leg failed, and any one of them makes the result
    // false.
    for (const std::string& problem : driver.Log().Take()) problems.push_back(leg.Name() + ": " + problem);
    for (const std::string& problem : problems) std::cerr << problem << '\n';
    return problems.empty();
}

/// Lays the leg's pictures side by side with their names, twelve to a sheet.
void MakeContactSheets(const TourLeg& leg, QSize window, const QDir& folder) {
    constexpr int kColumns = 3;
    constexpr int kPerSheet = 12;
    constexpr int kCaption = 28;
    constexpr int kGap = 6;
    // A window of 1920x1080 shrinks to 660x371, limited by the width, which makes a cell 666x399.
    const QSize picture = window.scaled(660, 480, Qt::KeepAspectRatio);
    const QSize cell = picture + QSize(kGap, kCaption);
    const auto total = static_cast<int>(leg.Views().size());
    for (int first = 0; first < total; first += kPerSheet) {
        const int count = std::min(kPerSheet, total - first);
        // The division rounds the rows up: 7 pictures need (7 + 2) / 3 = 3 rows, so the last sheet
        // is no taller than its pictures need.
        QImage sheet(kColumns * cell.width(), (count + kColumns - 1) / kColumns * cell.height(), QImage::Format_RGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        painter.setPen(Qt::white);
        painter.setFont(QFont("Inter", 12));
        for (int index = 0; index < count; ++index) {
            const std::string& view = leg.Views()[first + index];
            // Fills row by row: index 4 goes to column 1 of row 1.
            const QPoint corner(index % kColumns * cell.width(), index / kColumns * cell.height());
            painter.drawText(QRect(corner, QSize(picture.width(), kCaption)), Qt::AlignCenter, view.c_str());
            // A view that was never reached has no picture, and its cell keeps just the caption.
            if (const QImage drawn(PicturePath(folder, view)); !drawn.isNull()) {
                painter.drawImage(corner + QPoint(0, kCaption),
                                  drawn.scaled(picture, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            }
        }
        // Sheets are numbered from 1: the one that begins with picture 12 is number 2.
        Save(sheet, PicturePath(folder, fmt::format("sheet.{}.{}", leg.Name(), first / kPerSheet + 1)));
    }
}

bool DrawAll(const std::vector<std::string>& names, QSize window, const QDir& folder) {
    const std::vector<TourLeg> legs = TourLeg::All();
    // Each name is tried by itself against the whole tour, so that a misspelt one is reported at
    // once and not after the other legs have been played.
    for (const std::string& name : names) {
        if (std::ranges::all_of(legs, [&](const TourLeg& leg) { return Chosen(leg, {name}).empty(); }))
            throw std::runtime_error("The tour has no scene, view or leg named " + name);
    }
    // Creates the folder itself, with any parents it lacks.
    folder.mkpath(".");
    bool clean = true;
    for (const TourLeg& leg : legs) {
        const std::vector<std::string> views = Chosen(leg, names);
        if (views.empty()) continue;
        // `&=` evaluates its right side even when `clean` is already false, so a failed leg does
        // not keep later ones from being played.
        clean &= Draw(leg, views, window, folder);
        // Only a leg drawn in full gets sheets; with a selection most cells could be empty.
        if (views == leg.Views()) MakeContactSheets(leg, window, folder);
    }
    return clean;
}

}  // namespace

int main(int argc, char** argv) {
    std::pair size(1920, 1080);
    std::string folder = "build/screens";
    std::vector<std::string> names;
    CLI::App commandLine("Plays the tour in tests/tour and draws every screen, with contact sheets.", "screens");
    commandLine.add_option("names", names, "Only these scenes, views (Scene.view) or legs of the tour");
    commandLine.add_option("--size", size, "The window, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(200, 2560))
        ->allow_extra_args(false);
    commandLine.add_option("--out", folder, "Where the pictures go")->capture_default_str();
    commandLine.add_option("--format", pictureFormat, "The kind of picture file")
        ->check(CLI::IsMember({"png", "webp"}))
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    support::Driver::PrepareProcess(true);
    const QGuiApplication application(argc, argv);
    try {
        return DrawAll(names, {size.first, size.second}, QDir(QString::fromStdString(folder))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
