#include "reports/output/form_template.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "common/errors.h"

namespace ww {
namespace {

struct ParseError {
    std::string reason;
};

// Splits a line into words and quoted texts; a line whose first word starts with '#' is a
// comment.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#' && out.empty()) {
            break;
        } else if (c == '"') {
            std::string text;
            for (++i;; ++i) {
                if (i >= line.size()) throw ParseError{"a text has no closing quote"};
                if (line[i] == '"') break;
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                text += line[i];
            }
            ++i;
            out.push_back(std::move(text));
        } else {
            const std::size_t end = line.find_first_of(" \t\r", i);
            out.emplace_back(line.substr(i, end == line.npos ? line.npos : end - i));
            i = end == line.npos ? line.size() : end;
        }
    }
    return out;
}

class Statement {
public:
    explicit Statement(std::vector<std::string> tokens) : t_(std::move(tokens)) {}
    std::size_t Size() const { return t_.size(); }
    const std::string& Word(std::size_t i) const { return t_[i]; }
    void Expect(std::size_t min, std::size_t max) const {
        if (t_.size() < min || t_.size() > max)
            throw ParseError{"wrong number of values for \"" + t_[0] + "\""};
    }
    double Number(std::size_t i) const {
        double v = 0;
        const std::string& s = t_[i];
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            throw ParseError{"\"" + s + "\" is not a number"};
        return v;
    }
    double Positive(std::size_t i) const {
        const double v = Number(i);
        if (v <= 0) throw ParseError{"\"" + t_[i] + "\" must be above 0"};
        return v;
    }
    template <typename E>
    E Choice(std::size_t i, std::initializer_list<std::pair<std::string_view, E>> choices) const {
        for (const auto& [word, value] : choices)
            if (t_[i] == word) return value;
        throw ParseError{"\"" + t_[i] + "\" is not allowed here"};
    }

private:
    std::vector<std::string> t_;
};

Paint PaintOf(const Statement& s) {
    if (s.Size() < 6) return Paint::Frame;
    return s.Choice<Paint>(
        5, {{"frame", Paint::Frame}, {"fill", Paint::Fill}, {"both", Paint::FrameAndFill}});
}

TextAlign AlignOf(const Statement& s, std::size_t i) {
    return s.Choice<TextAlign>(
        i, {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}});
}

std::uint32_t ColourOf(const std::string& word) {
    std::uint32_t v = 0;
    if (word.size() == 7 && word[0] == '#') {
        const auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, v, 16);
        if (ec == std::errc() && end == word.data() + 7) return v;
    }
    throw ParseError{"\"" + word + "\" is not a colour #RRGGBB"};
}

void Apply(const Statement& s, FormTemplate& t) {
    ReportDocument& d = t.drawing;
    const std::string& verb = s.Word(0);
    if (verb == "template") {
        s.Expect(2, 2);
        if (!t.name.empty()) throw ParseError{"a file holds one template"};
        t.name = s.Word(1);
    } else if (verb == "font") {
        s.Expect(3, 5);
        d.SetFont(s.Word(1), s.Positive(2));
        bool bold = false, italic = false;
        for (std::size_t i = 3; i < s.Size(); ++i) {
            const bool isBold = s.Choice<bool>(i, {{"bold", true}, {"italic", false}});
            (isBold ? bold : italic) = true;
        }
        d.SetBold(bold);
        d.SetItalic(italic);
    } else if (verb == "pen") {
        s.Expect(2, 3);
        const PenStyle style =
            s.Size() == 3
                ? s.Choice<PenStyle>(2, {{"solid", PenStyle::Solid}, {"dash", PenStyle::Dash}})
                : PenStyle::Solid;
        const double width = s.Number(1);
        if (width < 0) throw ParseError{"a pen width below 0"};
        d.SetPen(width, style);
    } else if (verb == "fill") {
        s.Expect(2, 2);
        d.SetFillColor(ColourOf(s.Word(1)));
    } else if (verb == "text") {
        s.Expect(5, 5);
        d.Print(AlignOf(s, 1), s.Number(2), s.Number(3), s.Word(4));
    } else if (verb == "line") {
        s.Expect(5, 5);
        d.Line(s.Number(1), s.Number(2), s.Number(3), s.Number(4));
    } else if (verb == "rect" || verb == "ellipse") {
        s.Expect(5, 6);
        const auto shape = verb == "rect" ? &ReportDocument::Rectangle : &ReportDocument::Ellipse;
        (d.*shape)(s.Number(1), s.Number(2), s.Number(3), s.Number(4), PaintOf(s));
    } else if (verb == "field") {
        s.Expect(6, 7);
        TemplateField f;
        f.name = s.Word(1);
        if (s.Word(2) == "boxes") {
            s.Expect(7, 7);
            const double count = s.Positive(6);
            if (count != std::floor(count) || count > 1000)
                throw ParseError{"the box count must be a whole number"};
            f.boxes = static_cast<int>(count);
        } else {
            s.Expect(6, 6);
            f.align = AlignOf(s, 2);
        }
        f.x = s.Number(3);
        f.y = s.Number(4);
        f.width = s.Number(5);
        f.font = d.Font();
        t.fields.push_back(std::move(f));
    } else {
        throw ParseError{"unknown statement \"" + verb + "\""};
    }
}

// The length in bytes of the UTF-8 character starting with `lead`.
std::size_t CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

void DrawField(ReportDocument& d, const TemplateField& f, std::string_view value) {
    d.SetFont(f.font.family, f.font.size);
    d.SetBold(f.font.bold);
    d.SetItalic(f.font.italic);
    if (f.boxes == 0) {
        const double x = f.align == TextAlign::Left     ? f.x
                         : f.align == TextAlign::Center ? f.x + f.width / 2
                                                        : f.x + f.width;
        d.Print(f.align, x, f.y, value);
        return;
    }
    const double box = f.width / f.boxes;
    std::size_t at = 0;
    for (int i = 0; i < f.boxes && at < value.size(); ++i) {
        const std::size_t n = std::min(CharLength(value[at]), value.size() - at);
        d.PrintCenter(value.substr(at, n), f.x + (i + 0.5) * box, f.y);
        at += n;
    }
}

}  // namespace

bool FormTemplate::HasField(std::string_view fieldName) const {
    for (const TemplateField& f : fields)
        if (f.name == fieldName) return true;
    return false;
}

void FormTemplate::Draw(ReportDocument& document,
                        const std::map<std::string, std::string, std::less<>>& values) const {
    const ReportDocument::DrawState saved = document.State();
    for (const DrawOp& op : drawing.PageOps(1)) {
        if (op.kind == OpKind::Text) {
            const FontSpec& font = drawing.FontOf(op);
            document.SetFont(font.family, font.size);
            document.SetBold(font.bold);
            document.SetItalic(font.italic);
            document.Print(op.align, op.x1, op.y1, drawing.TextOf(op));
            continue;
        }
        const PenSpec& pen = drawing.PenOf(op);
        document.SetPen(pen.width, pen.style);
        document.SetFillColor(op.fill);
        if (op.kind == OpKind::Line)
            document.Line(op.x1, op.y1, op.x2, op.y2);
        else if (op.kind == OpKind::Rectangle)
            document.Rectangle(op.x1, op.y1, op.x2, op.y2, op.paint);
        else
            document.Ellipse(op.x1, op.y1, op.x2, op.y2, op.paint);
    }
    for (const TemplateField& f : fields) {
        const auto it = values.find(f.name);
        if (it != values.end() && !it->second.empty()) DrawField(document, f, it->second);
    }
    document.Restore(saved);
}

FormTemplate ParseFormTemplate(std::string_view text, const std::string& source) {
    FormTemplate t;
    int lineNo = 0;
    try {
        while (!text.empty()) {
            ++lineNo;
            const std::size_t end = text.find('\n');
            const std::string_view line = text.substr(0, end);
            text = end == text.npos ? std::string_view() : text.substr(end + 1);
            std::vector<std::string> tokens = Tokens(line);
            if (tokens.empty()) continue;
            if (t.name.empty() && tokens[0] != "template")
                throw ParseError{"the file must start with \"template NAME\""};
            Apply(Statement(std::move(tokens)), t);
        }
        if (t.name.empty()) throw ParseError{"the file holds no template"};
    } catch (const ParseError& e) {
        throw WwError("The form template~" + source + "~has an error in line " +
                      std::to_string(lineNo) + ": " + e.reason + ".");
    }
    return t;
}

}  // namespace ww
