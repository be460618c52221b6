#pragma once
// A test with a folder of its own for the files it writes and reads,
// removed after the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class PastaTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        pasta_ = std::filesystem::temp_directory_path() / ("billing_lote_" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta_);
    }
    void TearDown() override { std::filesystem::remove_all(pasta_); }
    std::string Arquivo(const std::string& nome) const { return (pasta_ / nome).string(); }
    static std::string Bytes(const std::string& caminho)
    {
        std::ifstream in(caminho, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void Gravar(const std::string& caminho, const std::string& bytes)
    {
        std::ofstream(caminho, std::ios::binary) << bytes;
    }

    std::filesystem::path pasta_;
};
