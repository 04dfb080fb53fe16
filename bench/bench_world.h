#pragma once
// The world every figure runs in: drive C: in a temporary folder laid out as
// a real installation (upper-case names), a 32,767-byte saved game of six,
// the game's scenario database, portraits and item pictures, the settings
// store in a temporary folder, and no message box that waits for a user.
#include <QString>

namespace bench {

class BenchWorld {
public:
    BenchWorld();
    ~BenchWorld();
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;

    // A folder for a child process's HOME and settings.
    QString homeFolder() const;

    // Puts the run's state where the title leaves it, with the saved game
    // loaded and member 1 chosen.
    void enterRun() const;

    // Native path of a game portrait file, as the chooser reads it from
    // the game folder in use (GamePath).
    QString portraitFile(int member) const;

    static constexpr const char* SavedGame = "C:\\SAVES\\GAME1.SGM";
    static constexpr int SavedGameLength = 32767;
    // A game folder whose portraits are 160 x 132, not the boxes' 200 x 165.
    static constexpr const char* ScaledGamePath = "C:\\WIZSCALED\\";
    // The saved-game folder (with its trailing "\\") that holds this many
    // files besides the saved game: 0 (C:\\SAVES\\, with seven more saved
    // games and a folder), 1,000 or 10,000 (empty files).
    static QString SavedGameFolder(int extraFiles);
    // Saved games of six members of these lengths, and the path of each.
    static constexpr int LoadLengths[] = {4000, 16000, SavedGameLength};
    static QString LoadedGame(int length);
    // The number of message boxes shown so far (each answered with its default).
    static int boxesShown();

private:
    struct Data;
    Data* d_;
};

}  // namespace bench
