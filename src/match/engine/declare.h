#pragma once

#include <QString>

#include <array>

namespace tarnwick {

// The commentary vocabulary shared by every window: one table of 100 texts that each phrase
// procedure fills from entry 0 with its list, splicing in the PhrasePlayer.
struct Declare {
    std::array<QString, 100> PhraseTable;
    QString PhrasePlayer;

    // Each fills PhraseTable[0 .. n-1] and returns n, the length of its list.
    int PlayPhrases();         // 23
    int GoalPhrases();         // 7
    int MissPhrases();         // 8
    int FoulPhrases();         // 9
    int BlockPhrases();        // 6
    int SavePhrases();         // 5
    int PenaltyGoalPhrases();  // 5
    int PenaltyMissPhrases();  // 5

    // The program-wide instance; it lives from the start of the program to its end.
    static Declare& instance();
};

} // namespace tarnwick
