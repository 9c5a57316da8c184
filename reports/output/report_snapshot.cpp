#include "reports/output/report_snapshot.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "common/errors.h"

namespace ww {
namespace {

constexpr std::string_view kMagic = "WWSNAP\r\n";
constexpr std::size_t kHeaderSize = 8 + 4 + 4 + 4;
constexpr std::size_t kOpSize = 4 + 4 + 4 + 4 * 8 + 4 + 4;
constexpr double kMaxPaper = 100;    // inches
constexpr double kMaxLength = 1000;  // points, for font sizes and pen widths

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}
constexpr auto kCrcTable = MakeCrcTable();

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

class Writer {
public:
    void U8(std::uint8_t v) { out += static_cast<char>(v); }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    }
    void F64(double v) {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        U32(static_cast<std::uint32_t>(bits));
        U32(static_cast<std::uint32_t>(bits >> 32));
    }
    void Bytes(std::string_view v) {
        U32(static_cast<std::uint32_t>(v.size()));
        out += v;
    }
    std::string out;
};

struct Damaged {};

// Reads within the given bytes only; any read past the end, or any value out of its range,
// throws Damaged.
class Reader {
public:
    explicit Reader(std::string_view bytes) : b_(bytes) {}
    std::uint8_t U8() { return static_cast<std::uint8_t>(Take(1)[0]); }
    std::uint32_t U32() {
        const std::string_view s = Take(4);
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[i]);
        return v;
    }
    double F64() {
        const std::uint64_t lo = U32();
        const std::uint64_t hi = U32();
        return std::bit_cast<double>(lo | (hi << 32));
    }
    double Within(double low, double high) {
        const double v = F64();
        if (!std::isfinite(v) || v < low || v > high) throw Damaged{};
        return v;
    }
    std::uint8_t Below(std::uint8_t limit) {
        const std::uint8_t v = U8();
        if (v >= limit) throw Damaged{};
        return v;
    }
    std::string_view Bytes() { return Take(U32()); }
    // A count of items of at least `itemSize` bytes each, checked against the bytes left so
    // that a forged count cannot make the reader reserve more than the file holds.
    std::uint32_t Count(std::size_t itemSize) {
        const std::uint32_t n = U32();
        if (n > Left() / itemSize) throw Damaged{};
        return n;
    }
    std::size_t Left() const { return b_.size() - pos_; }

private:
    std::string_view Take(std::size_t n) {
        if (n > Left()) throw Damaged{};
        const std::string_view s = b_.substr(pos_, n);
        pos_ += n;
        return s;
    }
    std::string_view b_;
    std::size_t pos_ = 0;
};

std::string Body(const ReportDocument::Content& c) {
    Writer w;
    w.F64(c.paperWidth);
    w.F64(c.paperHeight);
    w.U8(static_cast<std::uint8_t>(c.orientation));
    w.U32(static_cast<std::uint32_t>(c.fonts.size()));
    for (const FontSpec& f : c.fonts) {
        w.Bytes(f.family);
        w.F64(f.size);
        w.U8(static_cast<std::uint8_t>((f.bold ? 1 : 0) | (f.italic ? 2 : 0)));
    }
    w.U32(static_cast<std::uint32_t>(c.pens.size()));
    for (const PenSpec& p : c.pens) {
        w.F64(p.width);
        w.U8(static_cast<std::uint8_t>(p.style));
    }
    w.Bytes(c.texts);
    w.U32(static_cast<std::uint32_t>(c.pageStarts.size()));
    for (std::uint32_t start : c.pageStarts) w.U32(start);
    w.U32(static_cast<std::uint32_t>(c.ops.size()));
    w.out.reserve(w.out.size() + c.ops.size() * kOpSize);
    for (const DrawOp& op : c.ops) {
        w.U8(static_cast<std::uint8_t>(op.kind));
        w.U8(static_cast<std::uint8_t>(op.align));
        w.U8(static_cast<std::uint8_t>(op.paint));
        w.U8(0);
        w.U32(op.style);
        w.U32(op.fill);
        w.F64(op.x1);
        w.F64(op.y1);
        w.F64(op.x2);
        w.F64(op.y2);
        w.U32(op.textOffset);
        w.U32(op.textLength);
    }
    return std::move(w.out);
}

ReportDocument::Content ReadBody(Reader& r) {
    ReportDocument::Content c;
    c.paperWidth = r.Within(0.1, kMaxPaper);
    c.paperHeight = r.Within(0.1, kMaxPaper);
    c.orientation = static_cast<Orientation>(r.Below(2));
    c.fonts.resize(r.Count(4 + 8 + 1));
    for (FontSpec& f : c.fonts) {
        f.family = r.Bytes();
        f.size = r.Within(0.1, kMaxLength);
        const std::uint8_t flags = r.Below(4);
        f.bold = flags & 1;
        f.italic = flags & 2;
    }
    c.pens.resize(r.Count(8 + 1));
    for (PenSpec& p : c.pens) {
        p.width = r.Within(0, kMaxLength);
        p.style = static_cast<PenStyle>(r.Below(2));
    }
    c.texts = r.Bytes();
    c.pageStarts.resize(r.Count(4));
    for (std::uint32_t& start : c.pageStarts) start = r.U32();
    c.ops.resize(r.Count(kOpSize));
    // Coordinates may lie off the page (report code does that) but must be numbers.
    const double far = 10 * kMaxPaper;
    for (DrawOp& op : c.ops) {
        op.kind = static_cast<OpKind>(r.Below(4));
        op.align = static_cast<TextAlign>(r.Below(3));
        op.paint = static_cast<Paint>(r.Below(3));
        r.U8();
        op.style = r.U32();
        op.fill = r.U32();
        op.x1 = r.Within(-far, far);
        op.y1 = r.Within(-far, far);
        op.x2 = r.Within(-far, far);
        op.y2 = r.Within(-far, far);
        op.textOffset = r.U32();
        op.textLength = r.U32();
        const std::size_t styles = op.kind == OpKind::Text ? c.fonts.size() : c.pens.size();
        if (op.style >= styles || op.fill > 0xFFFFFF) throw Damaged{};
        if (op.kind == OpKind::Text) {
            if (op.textOffset > c.texts.size() || op.textLength > c.texts.size() - op.textOffset)
                throw Damaged{};
            const std::string_view text =
                std::string_view(c.texts).substr(op.textOffset, op.textLength);
            op.macros = text.find_first_of(std::string_view("\x01\x02", 2)) != text.npos;
        } else if (op.textOffset != 0 || op.textLength != 0) {
            throw Damaged{};
        }
    }
    if (c.pageStarts.empty() || c.pageStarts[0] != 0) throw Damaged{};
    for (std::size_t i = 1; i < c.pageStarts.size(); ++i)
        if (c.pageStarts[i] < c.pageStarts[i - 1]) throw Damaged{};
    if (c.pageStarts.back() > c.ops.size() || r.Left() != 0) throw Damaged{};
    return c;
}

[[noreturn]] void FailFile(std::string_view what, const std::filesystem::path& path,
                           std::string_view reason) {
    throw WwError(std::string(what) + "~" + path.string() + "~" + std::string(reason));
}

}  // namespace

std::string SnapshotBytes(const ReportDocument& document) {
    const std::string body = Body(document.GetContent());
    Writer w;
    w.out.reserve(kHeaderSize + body.size());
    w.out += kMagic;
    w.U32(kSnapshotVersion);
    w.U32(static_cast<std::uint32_t>(body.size()));
    w.U32(Crc32(body));
    w.out += body;
    return std::move(w.out);
}

ReportDocument DocumentFromSnapshot(std::string_view bytes, const std::string& source) {
    const auto refuse = [&](std::string_view reason) -> ReportDocument {
        throw WwError("Unable to open the report~" + source + "~" + std::string(reason));
    };
    if (bytes.size() < kHeaderSize || bytes.substr(0, kMagic.size()) != kMagic)
        return refuse("The file is not a report snapshot.");
    Reader header(bytes.substr(kMagic.size(), kHeaderSize - kMagic.size()));
    const std::uint32_t version = header.U32();
    const std::uint32_t length = header.U32();
    const std::uint32_t crc = header.U32();
    if (version > kSnapshotVersion)
        return refuse("The snapshot was saved by a newer version of the program.");
    const std::string_view body = bytes.substr(kHeaderSize);
    if (version == 0 || body.size() != length || Crc32(body) != crc)
        return refuse("The snapshot is damaged.");
    try {
        Reader r(body);
        return ReportDocument(ReadBody(r));
    } catch (const Damaged&) {
        return refuse("The snapshot is damaged.");
    }
}

void SaveSnapshot(const ReportDocument& document, const std::filesystem::path& path) {
    const std::string bytes = SnapshotBytes(document);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            const int error = errno;
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            FailFile("Unable to save the report", path, std::strerror(error));
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        FailFile("Unable to save the report", path, ec.message());
    }
}

ReportDocument LoadSnapshot(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) FailFile("Unable to open the report", path, std::strerror(errno));
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) FailFile("Unable to open the report", path, std::strerror(errno));
    return DocumentFromSnapshot(bytes, path.string());
}

}  // namespace ww
