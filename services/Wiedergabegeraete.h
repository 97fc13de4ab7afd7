#pragma once

// Whether the platform offers a sound output; without one speech is switched
// off in memory when the settings are loaded.
class Wiedergabegeraete {
public:
    virtual ~Wiedergabegeraete() = default;
    virtual bool WaveGeraetVorhanden() const = 0;
};

// The answer of the machine's audio system.
class SystemWiedergabegeraete : public Wiedergabegeraete {
public:
    bool WaveGeraetVorhanden() const override;
};

// A fixed answer, for tools and tests.
class FesteWiedergabegeraete : public Wiedergabegeraete {
public:
    explicit FesteWiedergabegeraete(bool vorhanden) : vorhanden_(vorhanden) {}
    bool WaveGeraetVorhanden() const override { return vorhanden_; }

private:
    bool vorhanden_;
};
