/*
 * Parses a plain-text score into tracks of timed notes. read goes through a file line by line and
 * hands commands to obey, which stores instruments and phrases by name and adds notes to the
 * latest track. Names must therefore be defined before they are used. An included file works on
 * the same state, as if its lines stood in place of the include. Time is counted in whole steps
 * and turned into seconds when a note is added.
 */
#include "Score.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

using Words = std::vector<std::string>;
template <typename T>
using Named = std::map<std::string, T>;

// Pointers to members let applySetting fill in both instruments and tracks from a word in the
// score.
const Named<double Instrument::*> instrumentSettings{
    {"attack", &Instrument::attack},   {"release", &Instrument::release}, {"decay", &Instrument::decay},
    {"damping", &Instrument::damping}, {"drop", &Instrument::drop},       {"vibrato", &Instrument::vibrato},
    {"noise", &Instrument::noise},     {"hiss", &Instrument::hiss},
};
const Named<double Track::*> trackSettings{
    {"gain", &Track::gain}, {"pan", &Track::pan}, {"echo", &Track::echo}};
const Named<int> semitonesAboveC{{"C", 0}, {"D", 2}, {"E", 4}, {"F", 5}, {"G", 7}, {"A", 9}, {"B", 11}};

template <typename T>
const T& lookUp(const Named<T>& table, const std::string& name)
{
    const auto found = table.find(name);
    if (found == table.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is unknown", name));
    }
    return found->second;
}

Words split(const std::string& text, char separator)
{
    Words parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);) {
        // Dropping empty parts lets a score line up its columns with several spaces, and makes a
        // blank line yield no words at all.
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

template <typename T>
void applySetting(T& target, const Named<double T::*>& settings, const std::string& word)
{
    const Words parts = split(word, '=');
    // Takes words such as "attack=0.01"; without a value, at(1) throws.
    target.*lookUp(settings, parts.at(0)) = std::stod(parts.at(1));
}

int pitchOf(const std::string& name)
{
    // 1 for a sharp, -1 for a flat and 0 for a plain note, where the octave follows the letter
    // directly.
    const int accidental = (name.at(1) == '#') - (name.at(1) == 'b');
    const int octave = std::stoi(name.substr(accidental ? 2 : 1));
    // C#4 is 12 * (4 + 1) + 0 + 1 = 61, and A4 is 69.
    return 12 * (octave + 1) + lookUp(semitonesAboveC, name.substr(0, 1)) + accidental;
}

class ScoreReader {
public:
    void read(const Path& file)
    {
        for (const std::string& line : split(readFile(file), '\n')) {
            const Words words = split(line, ' ');
            try {
                if (!words.empty() && !words.front().starts_with('#')) {
                    obey(words.front(), {words.begin() + 1, words.end()}, file.parent_path());
                }
            } catch (const std::exception& error) {
                // An error in an included file is wrapped again at the include line, so the
                // message shows the way down to the faulty line.
                throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), line, error.what()));
            }
        }
    }

    const Score& score() const { return _score; }

private:
    void obey(const std::string& command, const Words& words, const Path& folder)
    {
        if (command == "include") {
            // Paths are relative to the file that holds the include, not to the working directory.
            read(folder / words.at(0));
        } else if (command == "step") {
            // Notes take the step that holds when they are played, so it belongs before the first
            // play.
            _score.step = std::stod(words.at(0));
        } else if (command == "loudness") {
            _score.loudness = std::stod(words.at(0));
        } else if (command == "loop") {
            _score.loops = true;
        } else if (command == "instrument") {
            defineInstrument(words);
        } else if (command == "phrase") {
            extendPhrase(words);
        } else if (command == "track") {
            startTrack(words);
        } else if (command == "play" && !_score.tracks.empty()) {
            std::ranges::for_each(words, [this](const std::string& word) { playPhrase(word); });
        } else {
            // A play before the first track ends up here too, since its notes would have no track
            // to go to.
            throw std::runtime_error("not understood here");
        }
    }

    void defineInstrument(const Words& words)
    {
        // Creates the instrument or continues an existing one: further partials are added, and
        // repeated settings replace the old values.
        Instrument& instrument = _instruments[words.at(0)];
        for (size_t i = 1; i < words.size(); ++i) {
            // "2:0.5" is a partial at twice the frequency and half the level; any other word has
            // to be a setting.
            if (const Words partial = split(words[i], ':'); partial.size() == 2) {
                instrument.partials.push_back({std::stod(partial[0]), std::stod(partial[1])});
            } else {
                applySetting(instrument, instrumentSettings, words[i]);
            }
        }
    }

    void extendPhrase(const Words& words)
    {
        Words& phrase = _phrases[words.at(0)];
        // A phrase can go on over several lines. Bar lines are there for the reader and take no
        // time.
        std::remove_copy(words.begin() + 1, words.end(), std::back_inserter(phrase), "|");
    }

    void startTrack(const Words& words)
    {
        Track& track = _score.tracks.emplace_back();
        track.instrument = lookUp(_instruments, words.at(0));
        for (size_t i = 1; i < words.size(); ++i) {
            applySetting(track, trackSettings, words[i]);
        }
        // A new track starts again from the beginning, so tracks sound together and not one after
        // another.
        _stepsPlayed = 0;
    }

    /// A word is "name", "name^semitones" or either of them followed by "*times".
    void playPhrase(const std::string& word)
    {
        // The times are split off before the semitones: "riff^-12*2" gives "riff^-12" and 2, then
        // "riff" and -12, and plays the phrase twice, an octave lower.
        const Words repeated = split(word, '*');
        const Words transposed = split(repeated.at(0), '^');
        const int times = repeated.size() > 1 ? std::stoi(repeated[1]) : 1;
        const int semitones = transposed.size() > 1 ? std::stoi(transposed[1]) : 0;
        for (int i = 0; i < times; ++i) {
            playTokens(lookUp(_phrases, transposed.at(0)), semitones);
        }
        // The longest track decides the length, and rests at its end count too.
        _score.length = std::max(_score.length, _stepsPlayed * _score.step);
    }

    void playTokens(const Words& tokens, int semitones)
    {
        for (auto token = tokens.begin(); token != tokens.end();) {
            // Dashes prolong the token before them: "C4 - - ." is a note of three steps and a rest
            // of one. The search ends with the phrase, so a note cannot be held into the next one;
            // a phrase that begins with a dash fails in pitchOf.
            const auto next = std::find_if(token + 1, tokens.end(), [](const auto& t) { return t != "-"; });
            const int steps = static_cast<int>(next - token);
            if (*token != ".") {
                addChord(*token, steps, semitones);
            }
            _stepsPlayed += steps;
            token = next;
        }
    }

    void addChord(const std::string& token, int steps, int semitones)
    {
        for (const std::string& note : split(token, '+')) {
            // "C4>E4" slides from 60 to 64. Without a ">" the front and back are the same part, so
            // the pitch stays put.
            const Words slide = split(note, '>');
            const double from = pitchOf(slide.at(0)) + semitones;
            const double to = pitchOf(slide.back()) + semitones;
            // The notes of a chord share their start and length, because _stepsPlayed moves on
            // after the whole chord. With a step of 0.25, two steps played from step 8 start at 2
            // seconds and last 0.5.
            _score.tracks.back().notes.push_back({_stepsPlayed * _score.step, steps * _score.step, from, to});
        }
    }

    Score _score;
    Named<Instrument> _instruments;
    Named<Words> _phrases;
    int _stepsPlayed = 0;
};

} // namespace

Score readScore(const Path& file)
{
    ScoreReader reader;
    reader.read(file);
    return reader.score();
}

} // namespace bake
