/*
 * Builds a Sound from a clip's description, checking values on the way so that rendering can rely
 * on them. ReadSound reads the layers, then finds the length of the tune in bars, parses the
 * chords, and only then reads the tracks, whose notes depend on both. Settings that are left out
 * mostly keep the defaults of the structs they belong to. Mistakes are reported through the Value
 * they were found in.
 */
#include "bake/sounds/SoundReader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Enums.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"

namespace kerbside::bake::sounds {
namespace {

// Leaves the field's default alone if the key is absent. The number's range is not checked here.
void ReadIfGiven(const Value& map, std::string_view key, float& field) {
    if (const Value* value = map.Find(key)) field = value->AsFloat();
}

float ReadPositive(const Value& value) {
    if (value.AsFloat() <= 0) value.Fail("expected a number above 0");
    return value.AsFloat();
}

/// Gives a mistake in the notation the place where it was written.
template <class Parse>
auto ReadNotation(const Value& text, Parse parse) {
    // The parsers know only their text and throw std::invalid_argument; this passes their message
    // on to the Value that holds the text.
    try {
        return parse(text.AsText());
    } catch (const std::invalid_argument& mistake) {
        text.Fail(mistake.what());
    }
}

// A plain number is a constant; a map such as 0: 400, 0.5: 100 is a glide. Values must be above 0
// because Sweep::At works with their ratios, and equal times are refused along with falling ones.
Sweep ReadSweep(const Value& value) {
    if (!value.IsMap()) return Sweep::Constant(ReadPositive(value));
    Sweep sweep;
    for (const auto& [key, point] : value.Entries()) {
        const std::optional<float> time = ParseFloat(key);
        if (!time || (!sweep.points.empty() && *time <= sweep.points.back().time)) {
            point.Fail("a sweep's keys are rising times");
        }
        sweep.points.push_back({*time, ReadPositive(point)});
    }
    if (sweep.points.empty()) value.Fail("a sweep needs a point");
    return sweep;
}

Filter ReadFilter(const Value& value) {
    static constexpr std::pair<std::string_view, Filter::Kind> kinds[] = {
        {"lowPass", Filter::Kind::LowPass},
        {"highPass", Filter::Kind::HighPass},
        {"bandPass", Filter::Kind::BandPass},
        {"resonance", Filter::Kind::Resonance},
    };
    for (const auto& [key, kind] : kinds) {
        if (!value.Find(key)) continue;
        // Only the kind just found is allowed besides the sharpness, so that a filter cannot name
        // two kinds.
        value.AllowKeys({key, "sharpness"});
        Filter filter{kind, ReadSweep(value[key])};
        filter.sharpness = ReadPositive(value.Get("sharpness", filter.sharpness));
        return filter;
    }
    value.Fail("expected lowPass, highPass, bandPass or resonance");
}

Pulses ReadPulses(const Value& value) {
    value.AllowKeys({"rate", "strengths", "decay", "roughness"});
    // A rate of 0 stands for no pulses in the struct, but is refused here: a layer without pulses
    // leaves out the whole entry.
    Pulses pulses{.rate = ReadPositive(value["rate"]), .decay = ReadPositive(value["decay"])};
    ReadIfGiven(value, "roughness", pulses.roughness);
    if (const Value* strengths = value.Find("strengths")) {
        if (strengths->Items().empty()) strengths->Fail("expected at least one strength");
        // The default holds a single strength of 1, which would otherwise stay in front of the
        // given ones.
        pulses.strengths.clear();
        for (const Value& item : strengths->Items()) pulses.strengths.push_back(item.AsFloat());
    }
    return pulses;
}

Layer ReadLayer(const Value& value) {
    value.AllowKeys({"wave", "hertz", "ratio", "vibrato", "modulator", "pulses", "filters", "drive",
                     "attack", "decay", "sustain", "release", "start", "length", "level"});
    const std::optional<Wave> wave = ParseEnum<Wave>(value["wave"].AsText());
    if (!wave) value["wave"].Fail("unknown wave '" + value["wave"].AsText() + "'");

    Layer layer{.wave = *wave};
    // Without it the layer takes the note's pitch. A clip's own layers are played with a note of 0
    // hertz, so a pitched one there needs this entry.
    if (const Value* hertz = value.Find("hertz")) layer.hertz = ReadSweep(*hertz);
    if (const Value* ratio = value.Find("ratio")) layer.ratio = ReadSweep(*ratio);
    if (const Value* vibrato = value.Find("vibrato")) {
        vibrato->AllowKeys({"rate", "depth"});
        layer.vibratoRate = (*vibrato)["rate"].AsFloat();
        layer.vibratoDepth = (*vibrato)["depth"].AsFloat();
    }
    if (const Value* modulator = value.Find("modulator")) {
        modulator->AllowKeys({"ratio", "depth"});
        layer.modulatorRatio = (*modulator)["ratio"].AsFloat();
        layer.modulatorDepth = ReadSweep((*modulator)["depth"]);
    }
    if (const Value* pulses = value.Find("pulses")) layer.pulses = ReadPulses(*pulses);
    if (const Value* filters = value.Find("filters")) {
        for (const Value& filter : filters->Items()) layer.filters.push_back(ReadFilter(filter));
    }
    // Stays unset if absent, which means the note's own length.
    if (const Value* length = value.Find("length")) layer.length = ReadPositive(*length);
    ReadIfGiven(value, "drive", layer.drive);
    ReadIfGiven(value, "attack", layer.envelope.attack);
    ReadIfGiven(value, "decay", layer.envelope.decay);
    ReadIfGiven(value, "sustain", layer.envelope.sustain);
    ReadIfGiven(value, "release", layer.envelope.release);
    ReadIfGiven(value, "start", layer.start);
    ReadIfGiven(value, "level", layer.level);
    return layer;
}

std::vector<Layer> ReadLayers(const Value& list) {
    std::vector<Layer> layers;
    for (const Value& item : list.Items()) layers.push_back(ReadLayer(item));
    return layers;
}

// A list is an instrument written out in the track itself; anything else is taken as the name of a
// shared one.
std::vector<Layer> ReadInstrument(const Value& value, const Value& instruments) {
    if (value.IsList()) return ReadLayers(value);
    const Value* shared = instruments.Find(value.AsText());
    if (!shared) value.Fail("unknown instrument '" + value.AsText() + "'");
    return ReadLayers(*shared);
}

Echo ReadEcho(const Value& value) {
    value.AllowKeys({"delay", "feedback"});
    const Echo echo{ReadPositive(value["delay"]), ReadPositive(value["feedback"])};
    // Each repeat has to be weaker than the one before for the echo to die away.
    if (echo.feedback >= 1) value.Fail("an echo's feedback must be below 1");
    return echo;
}

// Takes the harmony by value, so that a track's own lowest key does not reach the other tracks.
// That key must be set before the notes are parsed, since they are placed by it.
Track ReadTrack(const Value& value, const Value& instruments, Harmony harmony, int barCount) {
    value.AllowKeys({"instrument", "notes", "lowest", "level", "pan", "echo"});
    if (const Value* lowest = value.Find("lowest")) {
        harmony.lowestKey = ReadNotation(*lowest, ParseKey);
    }
    Track track{.instrument = ReadInstrument(value["instrument"], instruments)};
    track.notes = ReadNotation(value["notes"], [&](const std::string& bars) {
        return ParseNotes(bars, barCount, harmony);
    });
    ReadIfGiven(value, "level", track.level);
    // Mixing takes the square roots of 1 - pan and 1 + pan, which must not be negative.
    track.pan = Clamp(value.Get("pan", 0).AsFloat(), -1, 1);
    if (const Value* echo = value.Find("echo")) track.echo = ReadEcho(*echo);
    return track;
}

}  // namespace

Sound ReadSound(const Value& clip, const Value& instruments) {
    clip.AllowKeys(
        {"layers", "tracks", "chords", "tempo", "swing", "length", "loop", "reverb", "loudness"});
    Sound sound{.layers = ReadLayers(clip.Get("layers")), .loop = clip.Get("loop", false).AsBool()};
    // Four beats to a bar: a tempo of 120 gives 2 seconds.
    sound.barTime = 4 * 60 / ReadPositive(clip.Get("tempo", 120));
    ReadIfGiven(clip, "swing", sound.swing);
    ReadIfGiven(clip, "loudness", sound.loudness);
    if (const Value* reverb = clip.Find("reverb")) {
        reverb->AllowKeys({"time", "level"});
        sound.reverb = {(*reverb)["time"].AsFloat(), (*reverb)["level"].AsFloat()};
    }

    const Value chords = clip.Get("chords");
    const Value tracks = clip.Get("tracks");
    // The longest part sets the length of the tune, and shorter ones repeat to fill it. With 8
    // bars of chords, notes of 1, 2 or 4 bars fit, but ParseNotes refuses 3. Counting does not
    // check the words, so mistakes in them come up later, in ReadNotation.
    int barCount = CountBars(chords.AsText());
    for (const Value& track : tracks.Items()) {
        barCount = std::max(barCount, CountBars(track["notes"].AsText()));
    }
    const Harmony harmony{ReadNotation(chords, ParseChords)};
    for (const Value& track : tracks.Items()) {
        sound.tracks.push_back(ReadTrack(track, instruments, harmony, barCount));
    }

    // By default the whole tune: 8 bars of 2 seconds make 16. Without chords or tracks that is 0,
    // which a loop cannot have, since WrapTail divides by the lap's length.
    sound.length = clip.Get("length", float(barCount) * sound.barTime).AsFloat();
    if (sound.loop && SampleCount(sound.length) == 0) clip.Fail("a loop needs a length or tracks");
    return sound;
}

}  // namespace kerbside::bake::sounds
