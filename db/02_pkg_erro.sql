-- Package zepra.pkg_erro: the user text that belongs to a technical message.
CREATE SCHEMA pkg_erro;

-- A technical message containing CHAVE is shown to the user as MENSAGEM.
CREATE TABLE pkg_erro.traducao_erro (
  chave    varchar(200) PRIMARY KEY,
  mensagem varchar(4000) NOT NULL
);

INSERT INTO pkg_erro.traducao_erro (chave, mensagem) VALUES
  ('23505', 'Registro já cadastrado!'),
  ('duplicate key value', 'Registro já cadastrado!'),
  ('23503', 'Registro em uso por outro cadastro: não pode ser alterado nem excluído.'),
  ('violates foreign key constraint', 'Registro em uso por outro cadastro: não pode ser alterado nem excluído.'),
  ('23502', 'Campo obrigatório não informado!'),
  ('violates not-null constraint', 'Campo obrigatório não informado!'),
  ('server closed the connection', 'A conexão com o banco de dados foi perdida.');

-- The longest matching key wins; an unknown message is shown as it is.
CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT t.mensagem FROM pkg_erro.traducao_erro t
      WHERE strpos(p_mensagem, t.chave) > 0
      ORDER BY length(t.chave) DESC LIMIT 1),
    p_mensagem)
$$;
