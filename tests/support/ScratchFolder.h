#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include <dirent.h>

// A folder of the test's own under /tmp, removed with everything in it when the test
// ends, and the few ways a test looks at the files in it. Paths are bytes, as the
// storage code takes them.
class ScratchFolder {
public:
    ScratchFolder()
    {
        char name[] = "/tmp/lotto-scratch-XXXXXX";
        m_path = ::mkdtemp(name);
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string Path(std::string_view name) const { return m_path + "/" + std::string(name); }

    // A file's bytes, or none when it cannot be read.
    static std::string Bytes(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    static bool Put(const std::string& path, std::string_view bytes)
    {
        std::ofstream file(path, std::ios::binary);
        file << bytes;
        return static_cast<bool>(file.flush());
    }

    // Every name in a folder but "." and "..", hidden ones too.
    static std::set<std::string> Entries(const std::string& folder)
    {
        std::set<std::string> names;
        if (DIR* listing = ::opendir(folder.c_str())) {
            while (const dirent* entry = ::readdir(listing))
                if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                    names.insert(entry->d_name);
            ::closedir(listing);
        }
        return names;
    }

private:
    std::string m_path;
};
