#pragma once
// The restart file "Restart.Qkw" and the project files: the three user traces and the
// settings record, written at shutdown (or to a chosen project path) and read at
// start-up (or when a project is loaded), with the migrations of older versions.
#include <cstdint>
#include <string>

inline constexpr int RestartFileSize = 4096;
inline constexpr int RestartSettingsOffset = 3072;
// The print heading of the edition made for the firm Brenik.
inline constexpr const char* BrenikEditionHeading = "Brenik Quillmark";

// A damaged restart file that could be neither copied nor moved aside when it was read:
// the user was told where it is, and the exit leaves it as it is while it is still the
// same file, so that nothing of it is lost before the user could save it.
struct TUnkeptRestartFile {
    std::string Path; // empty: none
    std::uint64_t Device = 0, Inode = 0;
    std::int64_t Size = 0, ModifiedNs = 0;
    bool operator==(const TUnkeptRestartFile&) const = default;
};
extern TUnkeptRestartFile UnkeptRestartFile;

// Writes a restart or project file; a blank path means the restart file of the program
// folder. False when the file could not be written (the previous one is then left as
// it was) or is the damaged restart file that could not be kept (the user is told, and
// it stays as it is).
bool WriteRestartFile(const std::string& path);
// The version text of a file; false when the file could not be opened. The text is
// empty then, and also when the settings record is too short to hold it.
bool ReadRestartVersion(const std::string& path, std::string& version);
// What the read of a restart or project file found damaged. A file the program wrote
// holds none of it; whatever was whole is kept.
struct TRestartDamage {
    bool Settings = false; // the settings record: its version, its length or a value
    std::string Lost; // what got its defaults: the settings, the traces that were cut or are no trace record
    std::string FieldFaults; // the fields of the kept traces outside their limits
    bool Unreadable = false; // the file could not be opened or read: nothing of it is kept
    bool Any() const { return !Lost.empty() || !FieldFaults.empty(); }
    void Add(const std::string& what) { Lost += (Lost.empty() ? "" : ", ") + what; }
};

// The settings record and the three traces, and what of them was damaged.
TRestartDamage ReadRestartRecords(const std::string& path);
// The complete read with defaults, migrations and checks; a blank path means the
// restart file, any other a project file.
void ReadRestartFile(const std::string& path);
// The restart file of a new installation, written by the build into the program folder:
// what the program would write at the end of a first start with the defaults. A restart
// file already there is left as it is. False when it could not be written.
bool WriteDefaultRestartFile();
// Every setting and trace slots 1..3 get their defaults, with the message that the
// restart file could not be read.
void SetDefaultSettings();
// Repairs restored trace slot 1..3: values outside their fields' ranges get defaults.
void ValidateTraceInputs(int slot);
