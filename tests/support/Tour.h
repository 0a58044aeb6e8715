#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/Driver.h"

namespace support {

/// One leg of the tour of every screen: a file of tests/tour, played by a new player from the first start.
/// Its lines are play-test commands and those that tests/tour/README.md adds.
class TourLeg {
public:
    /// Is told the name of each view, "Scene" or "Scene.view", at the moment when it is on screen.
    using Onlooker = std::function<void(const std::string& view)>;

    static std::vector<TourLeg> All();
    static std::string SceneOf(const std::string& view) { return view.substr(0, view.find('.')); }

    explicit TourLeg(const std::filesystem::path& file);

    const std::string& Name() const { return _name; }
    const std::vector<std::string>& Views() const { return _views; }

    /// Plays until `lastView` has been shown, or to the end. Throws DriverError, naming the line that failed.
    void Play(Driver& driver, const Onlooker& onlooker = {}, const std::string& lastView = {}) const;

private:
    std::string _name;
    std::vector<std::string> _lines;
    std::vector<std::string> _views;
};

}  // namespace support
