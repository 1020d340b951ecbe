#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/sound.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace tarnwick::test {

// Records every message and answers from a script (Ok / Yes when the script is empty).
class FakeDialogs : public Dialogs {
public:
    struct Message {
        QString text;
        MessageStyle style;
    };
    struct SaveRequest {
        QString title, proposedName, filter;
    };

    Answer message(const QString& text, MessageStyle style) override
    {
        messages.push_back({text, style});
        if (onMessage)
            onMessage();
        if (style != MessageStyle::YesNo)
            return Answer::Ok;
        if (answers.empty())
            return Answer::Yes;
        const Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    QString saveFileName(const QString& title, const QString& proposedName,
                         const QString& filter) override
    {
        saveRequests.push_back({title, proposedName, filter});
        if (saveAnswers.empty())
            return {};
        const QString a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    QStringList texts() const
    {
        QStringList out;
        for (const Message& m : messages)
            out << m.text;
        return out;
    }

    std::vector<Message> messages;
    std::deque<Answer> answers;
    std::vector<SaveRequest> saveRequests;
    std::deque<QString> saveAnswers;
    // Runs while a message is "open", before it is answered (to act during the question).
    std::function<void()> onMessage;
};

class FakeSound : public Sound {
public:
    void play(const QString& fileName) override { played << fileName; }
    QStringList played;
};

// A clock that stands still unless told; waits are recorded and run a hook (to act "during" them).
class FakeClock : public Clock {
public:
    double secondsSinceMidnight() const override { return now; }
    void wait(double seconds) override
    {
        waits.push_back(seconds);
        now += seconds;
        if (onWait)
            onWait();
    }
    double now = 0;
    std::vector<double> waits;
    std::function<void()> onWait;
};

// Answers draws from a script of exact values; when the script runs out it falls back to a seeded
// generator. Records every n asked, so tests can check the order of draws.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : m_fallback(seed) {}

    float rnd() override { return m_fallback.rnd(); }
    int draw(int n) override
    {
        asked.push_back(n);
        // Int(0 * Rnd) is 0 whatever the script says, as with the real generator.
        if (n <= 0)
            return 0;
        if (script.empty())
            return largestWhenEmpty ? n - 1 : m_fallback.draw(n);
        const int v = script.front();
        script.pop_front();
        if (v < 0 || v >= n)
            throw std::logic_error("scripted draw out of range");
        return v;
    }
    void reseed() override { ++reseeds; }
    void push(std::initializer_list<int> values) { script.insert(script.end(), values); }

    std::deque<int> script;
    std::vector<int> asked;
    int reseeds = 0;
    // With an empty script, answer n - 1 instead of a seeded draw.
    bool largestWhenEmpty = false;

private:
    ClockRandom m_fallback;
};

// A complete set of fake services over a fresh temporary program folder.
struct FakeWorld {
    QTemporaryDir dir;
    FakeDialogs dialogs;
    FakeSound sound;
    FakeClock clock;
    ScriptedRandom random;
    Services services{dir.path(), dialogs, sound, clock, random};
};

} // namespace tarnwick::test
