/*
 * Draws convex polygons of texture with a small GLSL program, issued straight into the OpenGL
 * context that SDL's renderer uses. Create checks the renderer's name, looks up the GL functions
 * and builds the program, and returns an object only if all of that worked, so Draw can call
 * through the pointers without testing them. Draw flushes SDL's queue, binds the texture through
 * SDL, reads the current program and blend state, draws, and puts them back, because SDL is not
 * told of changes made behind it.
 */
#include "platform/render/PictureShader.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>

#include <string_view>

#include "platform/core/Log.h"
#include "platform/render/Painter.h"

namespace engine {
namespace {

// Positions go through the projection SDL set for its own drawing; the colour is the texture's.
constexpr const char* kVertexShader =
    "varying vec2 uv;\n"
    "void main() { gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex; uv = "
    "gl_MultiTexCoord0.xy; }\n";
constexpr const char* kFragmentShader =
    "uniform sampler2D picture;\n"
    "varying vec2 uv;\n"
    "void main() { gl_FragColor = texture2D(picture, uv); }\n";

}  // namespace

// Holds the GL function pointers and the linked program. The header only declares this struct,
// which keeps GL types out of it.
struct PictureShader::Gl {
  template <class F>
  bool Load(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_GL_GetProcAddress(name));
    return f != nullptr;
  }
  // Stops at the first name that is not found and leaves the later pointers null, so a Gl whose
  // LoadAll returned false must not be used. It has to succeed before Build, which calls through
  // these pointers.
  bool LoadAll() {
    return Load(createShader, "glCreateShader") && Load(shaderSource, "glShaderSource") &&
           Load(compileShader, "glCompileShader") && Load(getShaderiv, "glGetShaderiv") &&
           Load(createProgram, "glCreateProgram") && Load(attachShader, "glAttachShader") &&
           Load(linkProgram, "glLinkProgram") && Load(getProgramiv, "glGetProgramiv") &&
           Load(useProgram, "glUseProgram") && Load(getUniformLocation, "glGetUniformLocation") &&
           Load(uniform1i, "glUniform1i") && Load(deleteShader, "glDeleteShader") &&
           Load(deleteProgram, "glDeleteProgram") && Load(blendFuncSeparate, "glBlendFuncSeparate") &&
           Load(getIntegerv, "glGetIntegerv") && Load(isEnabled, "glIsEnabled") &&
           Load(enable, "glEnable") && Load(disable, "glDisable") && Load(begin, "glBegin") &&
           Load(end, "glEnd") && Load(texCoord2f, "glTexCoord2f") && Load(vertex2f, "glVertex2f");
  }
  // Returns 0 on failure, a value GL never gives to a real shader, so Build can test the result as
  // a flag.
  GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = createShader(kind);
    shaderSource(shader, 1, &source, nullptr);
    compileShader(shader);
    GLint ok = 0;
    getShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      deleteShader(shader);
      return 0;
    }
    return shader;
  }
  // Both shaders are compiled before either is checked, so when just one fails the other still
  // reaches the deletes below.
  bool Build() {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex && fragment) {
      program = createProgram();
      attachShader(program, vertex);
      attachShader(program, fragment);
      linkProgram(program);
      GLint ok = 0;
      getProgramiv(program, GL_LINK_STATUS, &ok);
      if (!ok) {
        deleteProgram(program);
        program = 0;
      }
    }
    // A shader attached to a program is only marked for deletion here; GL frees it once the
    // program is deleted too.
    if (vertex) deleteShader(vertex);
    if (fragment) deleteShader(fragment);
    if (!program) return false;
    GLint current = 0;
    // glUniform1i writes to whichever program is current, so ours is made current for that one
    // call and the earlier one is put back. The value 0 is the texture unit the sampler reads.
    getIntegerv(GL_CURRENT_PROGRAM, &current);
    useProgram(program);
    uniform1i(getUniformLocation(program, "picture"), 0);
    useProgram(GLuint(current));
    return true;
  }

  PFNGLCREATESHADERPROC createShader = nullptr;
  PFNGLSHADERSOURCEPROC shaderSource = nullptr;
  PFNGLCOMPILESHADERPROC compileShader = nullptr;
  PFNGLGETSHADERIVPROC getShaderiv = nullptr;
  PFNGLCREATEPROGRAMPROC createProgram = nullptr;
  PFNGLATTACHSHADERPROC attachShader = nullptr;
  PFNGLLINKPROGRAMPROC linkProgram = nullptr;
  PFNGLGETPROGRAMIVPROC getProgramiv = nullptr;
  PFNGLUSEPROGRAMPROC useProgram = nullptr;
  PFNGLGETUNIFORMLOCATIONPROC getUniformLocation = nullptr;
  PFNGLUNIFORM1IPROC uniform1i = nullptr;
  PFNGLDELETESHADERPROC deleteShader = nullptr;
  PFNGLDELETEPROGRAMPROC deleteProgram = nullptr;
  PFNGLBLENDFUNCSEPARATEPROC blendFuncSeparate = nullptr;
  // OpenGL 1.x, also looked up, so the game links no OpenGL library of its own.
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLboolean(APIENTRY* isEnabled)(GLenum) = nullptr;
  void(APIENTRY* enable)(GLenum) = nullptr;
  void(APIENTRY* disable)(GLenum) = nullptr;
  void(APIENTRY* begin)(GLenum) = nullptr;
  void(APIENTRY* end)() = nullptr;
  void(APIENTRY* texCoord2f)(GLfloat, GLfloat) = nullptr;
  void(APIENTRY* vertex2f)(GLfloat, GLfloat) = nullptr;
  GLuint program = 0;
};

std::unique_ptr<PictureShader> PictureShader::Create(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // The call's result is tested first: after a failure info.name is still null, and a string_view
  // must not be built from null.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
    return nullptr;
  auto gl = std::make_unique<Gl>();
  if (!gl->LoadAll() || !gl->Build()) {
    Log::Line("the picture shader did not build; pictures are drawn through SDL");
    return nullptr;
  }
  return std::unique_ptr<PictureShader>(new PictureShader(renderer, std::move(gl)));
}

PictureShader::PictureShader(SDL_Renderer* renderer, std::unique_ptr<Gl> gl)
    : renderer_(renderer), gl_(std::move(gl)) {}

PictureShader::~PictureShader() {
  // Deleting the program needs the GL context to exist still, so this object has to be destroyed
  // before the SDL renderer.
  if (gl_->program) gl_->deleteProgram(gl_->program);
}

bool PictureShader::Draw(const Texture& picture, Vec2 origin, std::span<const Vec2> corners) {
  // Fewer than three corners enclose no area. That counts as drawn, so the caller has no reason to
  // try another way.
  if (corners.size() < 3) return true;
  // Without the flush, drawing queued earlier would reach GL after this polygon and land on top of
  // it.
  SDL_RenderFlush(renderer_);
  float texW = 0, texH = 0;
  if (SDL_GL_BindTexture(picture.sdl(), &texW, &texH) != 0) return false;
  if (texW > 1.001f || texH > 1.001f) {  // a rectangle texture, in pixels: not for this shader
    SDL_GL_UnbindTexture(picture.sdl());
    return false;
  }
  // SDL scales its own positions to the output before they meet its projection.
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  Gl& gl = *gl_;
  GLint program = 0, blendSrcRgb = 0, blendDstRgb = 0, blendSrcAlpha = 0, blendDstAlpha = 0;
  gl.getIntegerv(GL_CURRENT_PROGRAM, &program);
  gl.getIntegerv(GL_BLEND_SRC_RGB, &blendSrcRgb);
  gl.getIntegerv(GL_BLEND_DST_RGB, &blendDstRgb);
  gl.getIntegerv(GL_BLEND_SRC_ALPHA, &blendSrcAlpha);
  gl.getIntegerv(GL_BLEND_DST_ALPHA, &blendDstAlpha);
  GLboolean blending = gl.isEnabled(GL_BLEND);

  gl.useProgram(gl.program);
  gl.enable(GL_BLEND);
  // The source factor is one because the colour already carries its alpha. Half-opaque white is
  // stored as 0.5 in each channel; over a grey of 0.2 it gives 0.5 + 0.2 × 0.5 = 0.6.
  gl.blendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // texW is the u coordinate of the picture's right edge, which is below 1 when the texture is
  // larger than the picture. A picture 100 wide in a texture 128 wide has texW 0.78125, so a
  // corner 50 pixels right of the origin gets u = 50 × 0.0078125 = 0.390625.
  float toU = texW / float(picture.width()), toV = texH / float(picture.height());
  // The fan joins the first corner to each following pair, so five corners make three triangles;
  // this fills the outline correctly because it is convex.
  gl.begin(GL_TRIANGLE_FAN);
  for (Vec2 c : corners) {
    gl.texCoord2f((c.x - origin.x) * toU, (c.y - origin.y) * toV);
    // Only the position is scaled. The texture coordinate above comes from the unscaled corner, in
    // the same units as origin and the picture's size.
    gl.vertex2f(c.x * scaleX, c.y * scaleY);
  }
  gl.end();

  gl.blendFuncSeparate(GLenum(blendSrcRgb), GLenum(blendDstRgb), GLenum(blendSrcAlpha),
                       GLenum(blendDstAlpha));
  if (!blending) gl.disable(GL_BLEND);
  gl.useProgram(GLuint(program));
  SDL_GL_UnbindTexture(picture.sdl());
  return true;
}

}  // namespace engine
