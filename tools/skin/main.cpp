// The skin generator: reads the picture lists and paints every picture they name into the
// resource tree. Any picture it cannot make fails the build.
//
//   skin_gen --out RES_DIR --index INDEX_FILE LIST...
//
// A picture with a traditional text (tw="...") is an edition picture: it is written into
// "simplified/" with its text and into "traditional/" with the traditional one; every other
// picture goes to the tree's root (or to its dir=FOLDER). The index lists each written file,
// relative to the tree, one a line.

#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <jpeglib.h>  // after <cstdio>: it needs FILE

#include "Painter.h"
#include "SkinList.h"

namespace fs = std::filesystem;

namespace {

bool writeJpeg(cairo_surface_t* surface, const fs::path& path) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(w);
    info.image_height = static_cast<JDIMENSION>(h);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    while (info.next_scanline < info.image_height) {
        // Cairo keeps native-endian premultiplied ARGB; backgrounds are opaque.
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
        for (int x = 0; x < w; ++x) {
            row[x * 3 + 0] = (px[x] >> 16) & 0xFF;
            row[x * 3 + 1] = (px[x] >> 8) & 0xFF;
            row[x * 3 + 2] = px[x] & 0xFF;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

std::string render(const skin::PictureRecipe& recipe, const std::string& text, const fs::path& path) {
    const bool jpeg = recipe.name.ends_with(".jpg");
    cairo_surface_t* surface =
        cairo_image_surface_create(jpeg ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, recipe.width, recipe.height);
    cairo_t* cr = cairo_create(surface);
    std::string error = skin::paint(cr, recipe, text);
    cairo_destroy(cr);
    if (error.empty()) {
        fs::create_directories(path.parent_path());
        const bool written =
            jpeg ? writeJpeg(surface, path) : cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
        if (!written) error = "cannot write " + path.string();
    }
    cairo_surface_destroy(surface);
    return error;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path out, index;
    std::vector<fs::path> lists;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--index" && i + 1 < argc) index = argv[++i];
        else lists.emplace_back(arg);
    }
    if (out.empty() || index.empty() || lists.empty()) {
        std::cerr << "usage: skin_gen --out RES_DIR --index INDEX_FILE LIST...\n";
        return 2;
    }

    std::vector<skin::PictureRecipe> pictures;
    std::vector<std::string> errors;
    for (const auto& list : lists) {
        std::ifstream in(list);
        if (!in) {
            errors.push_back(list.string() + ": cannot read");
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = skin::parseList(text.str(), list.filename().string());
        errors.insert(errors.end(), parsed.errors.begin(), parsed.errors.end());
        pictures.insert(pictures.end(), parsed.pictures.begin(), parsed.pictures.end());
    }

    // One file name, one picture: the search paths find a name by its base name.
    std::map<std::string, std::string> seen;
    std::vector<std::string> written;
    for (const auto& recipe : pictures) {
        const std::string base = fs::path(recipe.name).filename().string();
        if (auto [it, fresh] = seen.emplace(base, recipe.source); !fresh) {
            errors.push_back(recipe.source + ": " + base + " is already made at " + it->second);
            continue;
        }
        const fs::path folder = recipe.option("dir");
        std::vector<std::pair<fs::path, std::string>> targets;
        if (recipe.flag("tw")) {
            targets.emplace_back(fs::path("simplified") / folder / recipe.name, recipe.text);
            targets.emplace_back(fs::path("traditional") / folder / recipe.name, recipe.option("tw"));
        } else {
            targets.emplace_back(folder / recipe.name, recipe.text);
        }
        for (const auto& [relative, text] : targets) {
            if (auto error = render(recipe, text, out / relative); !error.empty())
                errors.push_back(recipe.source + ": " + recipe.name + ": " + error);
            else written.push_back(relative.lexically_normal().generic_string());
        }
    }

    if (!errors.empty()) {
        for (const auto& e : errors) std::cerr << "error: " << e << '\n';
        std::cerr << "kinds:";
        for (const auto& k : skin::paintableKinds()) std::cerr << ' ' << k;
        std::cerr << '\n';
        return 1;
    }
    fs::create_directories(index.parent_path());
    std::ofstream indexFile(index);
    for (const auto& name : written) indexFile << name << '\n';
    std::cout << "skin: " << written.size() << " pictures in " << out.string() << '\n';
    return indexFile ? 0 : 1;
}
