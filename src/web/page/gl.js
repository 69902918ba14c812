// The OpenGL ES 3 calls of the game's renderer, on the canvas's WebGL 2 context. OpenGL names its objects by
// number, WebGL by object, so each kind has a table; 0 is always none.

export function glImports(gl, module) {
    const tables = { buffer: [null], texture: [null], framebuffer: [null], renderbuffer: [null], vertexArray: [null],
        program: [null], shader: [null], sampler: [null] };
    const uniforms = new Map(); // program number -> Map(name -> [number, location])
    const locations = [null];
    const strings = new Map();
    let mapped = null; // { target, pointer, length }
    // The framebuffer that WebGL draws to the canvas with is null, and OpenGL's is 0.
    const add = (kind, object) => tables[kind].push(object) - 1;
    const get = (kind, number) => tables[kind][number] ?? null;
    const view = () => new DataView(module.memory.buffer);
    const bytes = (pointer, length) => new Uint8Array(module.memory.buffer, pointer, length);
    const floats = (pointer, count) => new Float32Array(module.memory.buffer, pointer, count);
    const text = (pointer, length) => new TextDecoder().decode(bytes(pointer, length));
    const cString = (pointer) => {
        const memory = new Uint8Array(module.memory.buffer);
        let end = pointer;
        while (memory[end]) end++;
        return text(pointer, end - pointer);
    };
    const generate = (kind, make) => (count, out) => {
        for (let i = 0; i < count; i++) view().setUint32(out + i * 4, add(kind, make()), true);
    };
    const remove = (kind, free) => (count, names) => {
        for (let i = 0; i < count; i++) {
            const number = view().getUint32(names + i * 4, true);
            if (tables[kind][number]) free(tables[kind][number]);
            tables[kind][number] = null;
        }
    };
    const GL_RENDERER = 0x1f01;
    const GL_DRAW_FRAMEBUFFER_BINDING = 0x8ca6;

    return {
        glActiveTexture: (unit) => gl.activeTexture(unit),
        glAttachShader: (program, shader) => gl.attachShader(get('program', program), get('shader', shader)),
        glBindBuffer: (target, buffer) => gl.bindBuffer(target, get('buffer', buffer)),
        glBindFramebuffer: (target, framebuffer) => gl.bindFramebuffer(target, get('framebuffer', framebuffer)),
        glBindRenderbuffer: (target, renderbuffer) => gl.bindRenderbuffer(target, get('renderbuffer', renderbuffer)),
        glBindSampler: (unit, sampler) => gl.bindSampler(unit, get('sampler', sampler)),
        glBindTexture: (target, texture) => gl.bindTexture(target, get('texture', texture)),
        glBindVertexArray: (array) => gl.bindVertexArray(get('vertexArray', array)),
        glBlendEquation: (mode) => gl.blendEquation(mode),
        glBlendFunc: (source, target) => gl.blendFunc(source, target),
        glBlitFramebuffer: (...values) => gl.blitFramebuffer(...values),
        glBufferData: (target, size, data, usage) =>
            data ? gl.bufferData(target, bytes(data, size), usage) : gl.bufferData(target, size, usage),
        glClear: (mask) => gl.clear(mask),
        glClearColor: (r, g, b, a) => gl.clearColor(r, g, b, a),
        glCompileShader: (shader) => gl.compileShader(get('shader', shader)),
        glCreateProgram: () => add('program', gl.createProgram()),
        glCreateShader: (type) => add('shader', gl.createShader(type)),
        glDeleteBuffers: remove('buffer', (o) => gl.deleteBuffer(o)),
        glDeleteFramebuffers: remove('framebuffer', (o) => gl.deleteFramebuffer(o)),
        glDeleteProgram: (program) => {
            gl.deleteProgram(get('program', program));
            tables.program[program] = null;
            uniforms.delete(program);
        },
        glDeleteRenderbuffers: remove('renderbuffer', (o) => gl.deleteRenderbuffer(o)),
        glDeleteSamplers: remove('sampler', (o) => gl.deleteSampler(o)),
        glDeleteShader: (shader) => {
            gl.deleteShader(get('shader', shader));
            tables.shader[shader] = null;
        },
        glDeleteTextures: remove('texture', (o) => gl.deleteTexture(o)),
        glDeleteVertexArrays: remove('vertexArray', (o) => gl.deleteVertexArray(o)),
        glDisable: (capability) => gl.disable(capability),
        glDrawArrays: (mode, first, count) => gl.drawArrays(mode, first, count),
        glDrawElements: (mode, count, type, offset) => gl.drawElements(mode, count, type, offset),
        glEnable: (capability) => gl.enable(capability),
        glEnableVertexAttribArray: (index) => gl.enableVertexAttribArray(index),
        // WebGL's finish waits for nothing, so one pixel is read back, which only the finished picture can give.
        glFinish: () => gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4)),
        glFlush: () => gl.flush(),
        glFramebufferRenderbuffer: (target, attachment, kind, renderbuffer) =>
            gl.framebufferRenderbuffer(target, attachment, kind, get('renderbuffer', renderbuffer)),
        glFramebufferTexture2D: (target, attachment, kind, texture, level) =>
            gl.framebufferTexture2D(target, attachment, kind, get('texture', texture), level),
        glGenBuffers: generate('buffer', () => gl.createBuffer()),
        glGenFramebuffers: generate('framebuffer', () => gl.createFramebuffer()),
        glGenRenderbuffers: generate('renderbuffer', () => gl.createRenderbuffer()),
        glGenSamplers: generate('sampler', () => gl.createSampler()),
        glGenTextures: generate('texture', () => gl.createTexture()),
        glGenVertexArrays: generate('vertexArray', () => gl.createVertexArray()),
        glGenerateMipmap: (target) => gl.generateMipmap(target),
        glGetIntegerv: (name, out) => {
            let value = 0;
            if (name === GL_DRAW_FRAMEBUFFER_BINDING) {
                value = Math.max(0, tables.framebuffer.indexOf(gl.getParameter(name)));
            } else {
                value = gl.getParameter(name);
            }
            view().setInt32(out, Number(value) || 0, true);
        },
        glGetProgramiv: (program, name, out) =>
            view().setInt32(out, Number(gl.getProgramParameter(get('program', program), name)), true),
        glGetShaderiv: (shader, name, out) =>
            view().setInt32(out, Number(gl.getShaderParameter(get('shader', shader), name)), true),
        glGetShaderInfoLog: (shader, size, lengthOut, out) => {
            const log = new TextEncoder().encode(gl.getShaderInfoLog(get('shader', shader)) ?? '');
            const length = Math.min(log.length, size - 1);
            bytes(out, length).set(log.subarray(0, length));
            bytes(out + length, 1)[0] = 0;
            if (lengthOut) view().setInt32(lengthOut, length, true);
        },
        glGetString: (name) => {
            if (!strings.has(name)) {
                let value = gl.getParameter(name);
                const debug = gl.getExtension('WEBGL_debug_renderer_info');
                if (name === GL_RENDERER && debug) value = gl.getParameter(debug.UNMASKED_RENDERER_WEBGL);
                const encoded = new TextEncoder().encode(String(value ?? '') + '\0');
                const pointer = module.exports.stackmoor_alloc(encoded.length);
                bytes(pointer, encoded.length).set(encoded);
                strings.set(name, pointer);
            }
            return strings.get(name);
        },
        glGetUniformLocation: (program, namePointer) => {
            const name = cString(namePointer);
            if (!uniforms.has(program)) uniforms.set(program, new Map());
            const known = uniforms.get(program);
            if (!known.has(name)) {
                const location = gl.getUniformLocation(get('program', program), name);
                known.set(name, location ? locations.push(location) - 1 : -1);
            }
            return known.get(name);
        },
        glLinkProgram: (program) => gl.linkProgram(get('program', program)),
        // WebGL maps no buffers: the bytes are written into the module's memory and sent when it is unmapped.
        glMapBufferRange: (target, offset, length) => {
            if (!mapped || mapped.room < length) {
                if (mapped) module.exports.stackmoor_free(mapped.pointer);
                mapped = { pointer: module.exports.stackmoor_alloc(length), room: length };
            }
            Object.assign(mapped, { target, offset, length });
            return mapped.pointer;
        },
        glUnmapBuffer: (target) => {
            gl.bufferSubData(target, mapped.offset, bytes(mapped.pointer, mapped.length));
            return 1;
        },
        glPixelStorei: (name, value) => gl.pixelStorei(name, value),
        glReadPixels: (x, y, width, height, format, type, out) =>
            gl.readPixels(x, y, width, height, format, type, bytes(out, width * height * 4)),
        glRenderbufferStorageMultisample: (target, samples, format, width, height) =>
            gl.renderbufferStorageMultisample(target, samples, format, width, height),
        glScissor: (x, y, width, height) => gl.scissor(x, y, width, height),
        glShaderSource: (shader, count, sources, lengths) => {
            let source = '';
            for (let i = 0; i < count; i++) {
                const pointer = view().getUint32(sources + i * 4, true);
                const length = lengths ? view().getInt32(lengths + i * 4, true) : -1;
                source += length < 0 ? cString(pointer) : text(pointer, length);
            }
            gl.shaderSource(get('shader', shader), source);
        },
        glTexImage2D: (target, level, internal, width, height, border, format, type, pixels) => {
            const size = width * height * (format === gl.RED ? 1 : 4);
            gl.texImage2D(target, level, internal, width, height, border, format, type,
                pixels ? bytes(pixels, size) : null);
        },
        glSamplerParameteri: (sampler, name, value) =>
            gl.samplerParameteri(get('sampler', sampler), name, value),
        glTexParameteri: (target, name, value) => gl.texParameteri(target, name, value),
        glTexStorage2D: (target, levels, format, width, height) => gl.texStorage2D(target, levels, format, width, height),
        glUniform1f: (location, value) => gl.uniform1f(locations[location] ?? null, value),
        glUniform1i: (location, value) => gl.uniform1i(locations[location] ?? null, value),
        glUniform2fv: (location, count, values) => gl.uniform2fv(locations[location] ?? null, floats(values, 2 * count)),
        glUniform4fv: (location, count, values) => gl.uniform4fv(locations[location] ?? null, floats(values, 4 * count)),
        glUniformMatrix4fv: (location, count, transpose, values) =>
            gl.uniformMatrix4fv(locations[location] ?? null, !!transpose, floats(values, 16 * count)),
        glUseProgram: (program) => gl.useProgram(get('program', program)),
        glVertexAttribPointer: (index, size, type, normalized, stride, offset) =>
            gl.vertexAttribPointer(index, size, type, !!normalized, stride, offset),
        glViewport: (x, y, width, height) => gl.viewport(x, y, width, height),
    };
}
