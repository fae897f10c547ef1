// Writes the eight thunder sounds of the thunderstorm simulation as WAVE files
// (22050 Hz, 16-bit, mono) into the folder given as the only argument.
//
// Each sound is synthesised from a fixed seed, so every build produces the same
// bytes: a short crack of bright noise, then a rumble of low-passed brown noise
// whose loudness rolls in a few swells and dies away.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;

struct Voice
{
    double seconds;  // length
    double crack;    // loudness of the opening crack, 0 = distant thunder
    int swells;      // rolls of the rumble
    double darkness; // low-pass factor of the rumble, higher = deeper
    unsigned seed;
};

constexpr std::array<Voice, 8> kVoices{{
    {3.2, 0.9, 3, 0.985, 11},
    {4.0, 0.6, 4, 0.990, 23},
    {2.6, 1.0, 2, 0.975, 37},
    {4.6, 0.2, 5, 0.993, 41},
    {3.6, 0.8, 3, 0.988, 53},
    {2.2, 1.0, 1, 0.970, 67},
    {4.2, 0.4, 4, 0.992, 79},
    {3.0, 0.7, 3, 0.984, 83},
}};

std::vector<double> synthesise(const Voice& v)
{
    std::mt19937 random(v.seed);
    std::normal_distribution<double> noise(0.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const auto count = static_cast<std::size_t>(v.seconds * kRate);
    std::vector<double> out(count);

    // Swell centres and widths, spread over the first two thirds of the sound.
    std::vector<std::pair<double, double>> swells;
    swells.reserve(v.swells);
    for (int i = 0; i < v.swells; ++i)
        swells.emplace_back(0.15 + unit(random) * v.seconds * 0.6, 0.25 + unit(random) * 0.5);

    double brown = 0.0;
    double low = 0.0;
    double lower = 0.0;
    double bright = 0.0;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double white = noise(random);
        brown = 0.998 * brown + 0.05 * white;
        low = v.darkness * low + (1.0 - v.darkness) * brown * 30.0;
        lower = 0.9 * lower + 0.1 * low;
        bright = 0.6 * bright + 0.4 * white;

        double envelope = 0.25 * std::exp(-t / (v.seconds * 0.45));
        for (const auto& [centre, width] : swells) {
            const double d = (t - centre) / width;
            envelope += std::exp(-d * d) * std::exp(-t / v.seconds);
        }
        const double attack = std::min(1.0, t / 0.02);
        const double crack = v.crack * std::exp(-t / 0.12) * bright * attack;
        const double fade = std::min(1.0, (v.seconds - t) / 0.3);
        out[n] = (lower * envelope * attack + crack) * fade;
    }

    double peak = 0.0;
    for (double s : out)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.0) {
        for (double& s : out)
            s *= 0.8 / peak;
    }
    return out;
}

void put16(std::string& b, std::uint16_t v)
{
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& b, std::uint32_t v)
{
    put16(b, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(b, static_cast<std::uint16_t>(v >> 16));
}

std::string waveFile(const std::vector<double>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string b;
    b += "RIFF";
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, kRate);
    put32(b, kRate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (double s : samples)
        put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(s * 32767.0))));
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: thundergen FOLDER\n");
        return 2;
    }
    for (std::size_t i = 0; i < kVoices.size(); ++i) {
        const std::string path = std::string(argv[1]) + "/thunder" + std::to_string(i + 1) + ".wav";
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        const std::string bytes = waveFile(synthesise(kVoices[i]));
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "thundergen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
