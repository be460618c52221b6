#pragma once
// Connectors: where the bytes of an encoded job go. A port is a path (a
// printer device such as /dev/usb/lp0, or a plain file) written with open(2)
// and write(2); no shell and no other program is ever involved.
#include <string>
#include <string_view>

namespace printgrid {

class Connector {
public:
    virtual ~Connector() = default;
    // Raises rtl::Exception when the bytes cannot all be written.
    virtual void Envia(std::string_view bytes) = 0;
};

// Keeps everything sent, job after job.
class MemoryConnector : public Connector {
public:
    void Envia(std::string_view bytes) override { bytes_ += bytes; }
    const std::string& Bytes() const { return bytes_; }
    void Limpa() { bytes_.clear(); }

private:
    std::string bytes_;
};

// A file or device path. Each job is appended, as pages pile up on paper;
// with truncaPrimeiro the first job starts the file afresh.
class FileConnector : public Connector {
public:
    explicit FileConnector(std::string caminho, bool truncaPrimeiro = false);
    void Envia(std::string_view bytes) override;
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
    bool truncar_;
};

} // namespace printgrid
