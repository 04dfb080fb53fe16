#pragma once
// The sample saved game in samples/: a party of six of our own invention,
// made from the record layout alone, for a user without the game and for
// the tests that walk the whole program. make_sample writes it; a test
// checks that the committed file is what SampleSavedGame() makes.
//
// Every member's fields are already in the form the editors write back
// (age in whole years, carrying capacity in whole units, both words of hit
// points, stamina and spell points alike), so opening an editor and leaving
// with Done changes no byte.
#include <QByteArray>
#include <array>

struct SampleMember {
    const char* name;  // up to 7 capitals
    int profession;    // 0 to 13, CHAR_<n>
    int race;
    int gender;    // 0 or 1
    int portrait;  // the game's pc<n>.bmp
    int level;
    int years;  // age, stored in days
    int experience;
    int gold;
    int hitPoints;
    int stamina;
    int carry;  // whole units, stored in tenths
    int life;
    int armorClass;            // -128 to 127
    std::array<int, 8> stats;  // Strength to Karma
    std::array<int, 6> spellPoints;
};

constexpr int SampleLength = 8192;
constexpr int SampleMembers = 6;

const SampleMember& SampleMemberAt(int m);

// The whole file.
QByteArray SampleSavedGame();
